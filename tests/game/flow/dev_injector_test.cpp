// The development shortcuts: a board injected from authored decks and squires that the setup
// wizard then leaves alone, the jump to the starting cards, and a quest put into the setup.
#include <gtest/gtest.h>

#include "flow_decks.h"
#include "framework/core/logger.h"
#include "framework/core/state_machine.h"
#include "game/data/game_state.h"
#include "game/data/turn_count_quest.h"
#include "game/flow/board_manager.h"
#include "game/flow/board_wizard.h"
#include "game/flow/dev_board_injector.h"
#include "game/flow/dev_quest_injector.h"
#include "support/log_capture.h"
#include "support/test_scene.h"

namespace {

using namespace Bagwright;
using Platform::LogLevel;
using Platform::Ref;

/// Stands in for the game manager: records the states asked for.
class FakeFlow : public Platform::Component, public Pellmont::Core::Interfaces::IStateMachine<GameState> {
public:
    GameState State() const override { return state; }
    GameState LastState() const override { return last; }
    // Any state is accepted, without the checks of a real flow; the one being left becomes the
    // last state.
    void SetState(GameState next) override {
        last = state;
        state = next;
    }
    // Goes through the overload above, so a state asked for by name is recorded in the same way.
    void SetState(std::string_view name) override { SetState(Platform::ParseEnum<GameState>(name)); }

private:
    // Differs from the InventorySelect that the test expects, so a request that never arrived
    // cannot pass for a successful one.
    GameState state = GameState::Setup;
    GameState last = GameState::Startup;
};

// Injecting a board switches the static wizard off. Without the reset on both sides, the next test
// to call Apply would be refused for no reason of its own.
class DevInjectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        BoardWizard::Reset();
        manager = &test.Scene().CreateObject("Board").AddComponent<BoardManager>();
    }
    void TearDown() override { BoardWizard::Reset(); }

    Pellmont::Logger::ScopedSwitch logging{true};
    TestSupport::LogCapture log;
    TestSupport::TestScene test;
    TestSupport::FlowDecks decks;
    BoardManager* manager = nullptr;
};

TEST_F(DevInjectorTest, TheInjectedBoardReplacesTheWizardsOnTheFirstFrame) {
    Data::Squire first("squire_first", {}), second("squire_second", {});
    auto& injector = test.Scene().CreateObject("Dev").AddComponent<DevBoardInjector>();
    // Filled in before the first Step, because the injector builds its board on that frame from
    // whatever it holds by then.
    injector.decks = {Ref<const Data::Deck>(&decks.Make("a", 5)), Ref<const Data::Deck>(&decks.Make("b", 4))};
    injector.squires = {Ref<const Data::Squire>(&first), Ref<const Data::Squire>(&second)};
    EXPECT_EQ(manager->Board(), nullptr) << "nothing before the first frame";

    test.Step();
    ASSERT_NE(manager->Board(), nullptr);
    // 5 + 4 = 9 cards, less one for each loot pile.
    EXPECT_EQ(manager->Board()->Deck->Count(), 7) << "both decks less the first loot";
    ASSERT_EQ(manager->PlayerCount(), 1);
    const Data::Player& player = *manager->GetPlayer(0);
    ASSERT_EQ(player.Squires.size(), 2u);
    // The player refers to the given squires themselves, in the order they were listed.
    EXPECT_EQ(player.Squires[0].Get(), &first);
    EXPECT_EQ(player.Squires[1].Get(), &second);
    EXPECT_TRUE(player.Items().empty());
    EXPECT_TRUE(log.Contains("Injecting board..."));
    EXPECT_TRUE(log.Contains("Injected test board! Info:"));

    // Leaving the setup later must not overwrite the injected board.
    Data::Board* injected = manager->Board();
    // A complete and valid setup, so only the switched-off wizard can stop Apply. It also shows
    // that choosing a game and decks does not switch the wizard on again.
    BoardWizard::Instance().SelectOrdinaryGame(2);
    BoardWizard::Instance().SelectDecks(BoardWizard::DeckSelection::Bagwright,
                                        {Ref<const Data::Deck>(&decks.Make("c", 9))});
    BoardWizard::Instance().Apply();
    EXPECT_EQ(manager->Board(), injected);
    EXPECT_EQ(log.Count(LogLevel::Warning, "wizard is not active"), 1u);
}

TEST_F(DevInjectorTest, StartGameAsksTheSceneFlowForTheStartingCards) {
    auto& injector = test.Scene().CreateObject("Dev").AddComponent<DevBoardInjector>();
    // With no state machine in the scene the request is logged as an error and dropped.
    injector.StartGame();
    EXPECT_EQ(log.Count(LogLevel::Error, "no game state machine"), 1u) << log.Dump();

    auto& flow = test.Scene().CreateObject("GameManager").AddComponent<FakeFlow>();
    // The same injector now finds the flow, so it has to search on each call and not remember the
    // failed search.
    injector.StartGame();
    EXPECT_EQ(flow.State(), GameState::InventorySelect);
}

TEST_F(DevInjectorTest, TheQuestInjectorPutsItsQuestIntoTheSetup) {
    Data::TurnCountQuest quest("quest_swift", {}, {});
    auto& injector = test.Scene().CreateObject("DevQuest").AddComponent<DevQuestInjector>();
    injector.quest = &quest;
    // Called directly, so no frame has to pass first.
    injector.Inject();
    // The setup refers to the very quest it was given; the copy that gets played is made later,
    // with the board.
    EXPECT_EQ(BoardWizard::Instance().Quest.Get(), &quest);
}

}  // namespace
