// The player's actions, each from the state it is taken in: what it changes and where the game
// goes next. The screens, the bot and the restore all take these, so a rule kept here holds
// for every one of them.
#include <gtest/gtest.h>

#include "flow_fixture.h"
#include "game/data/board.h"
#include "game/data/player.h"
#include "game/data/squire.h"
#include "game/data/story.h"
#include "game/flow/board_manager.h"
#include "game/flow/board_wizard.h"
#include "game/flow/player_actions.h"
#include "game/flow/turn_manager.h"
#include "game/tableau/card.h"
#include "game/tableau/card_placement.h"
#include "game/tableau/selection_manager.h"
#include "support/log_capture.h"

namespace {

using namespace Bagwright;

// Runs a real game scene and checks what each call in Actions returns, changes and leads to. A
// test first brings a solo game to the state its action belongs to, either step by step or by
// letting the fixture answer until the first story. It then acts, and reads the outcome from the
// game manager and the shared board, turn, selection and placement managers. An action may pass
// through several states in one call, so LastState() shows the route where State() shows only the
// end of it.
class PlayerActionsTest : public ::testing::Test {
protected:
    // Declared before the fixture so that it is already capturing when the scene starts up, and
    // still there when the scene is torn down.
    TestSupport::LogCapture log;
    FlowTest::FlowFixture flow;
    // Must stay below the fixture: members are initialised in order, and the game manager is
    // reached through it.
    GameManager& game = flow.Game();

    Data::Player& Active() { return *TurnManager::Instance()->ActivePlayer(); }
    // The index wraps round, so with three squires index 4 gives the second one. Needs at least
    // one squire in the content.
    const Data::Squire& AnySquire(size_t i = 0) {
        const auto squires = flow.Content().All<Data::Squire>();
        return *squires[i % squires.size()];
    }
    // Null when the current selection is not a card, so callers check it before use.
    Card* Selected() { return dynamic_cast<Card*>(SelectionManager::Instance()->Current()); }
    // A solo game brought to its first story.
    void ToFirstStory() {
        flow.StartOrdinaryGame(1);
        // The fixture answers the squire choice and the starting cards on the way, so the test
        // begins with a squire and cards in play.
        ASSERT_TRUE(flow.PlayUntil(GameState::Story));
    }
    // The first option the active player meets, or -1.
    int MetOption() {
        const Data::Story* story = BoardManager::Instance()->GetCurrentStory();
        // Without a story the loop does not run and the result is -1. Only the first two options
        // are looked at, the most that can be chosen.
        for (size_t i = 0; story && i < story->Requirements().size() && i < 2; ++i) {
            if (story->Requirements()[i].IsSatisfiedBy(Active())) return static_cast<int>(i);
        }
        return -1;
    }
};

class RecruitTest : public PlayerActionsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RecruitTest, RecruitingTakesOneSquireOrTwoWithTheStackingVariant) {
    const bool stacking = GetParam();
    flow.StartOrdinaryGame(1);
    // Set before the first squire is recruited, since it decides whether that call answers Done or
    // AnotherToCome.
    BoardWizard::Instance().StackingVariant = stacking;
    // The list gives both the expected answers and the number of calls: two with stacking, one
    // without.
    const std::vector<Actions::Recruited> answers =
        stacking ? std::vector{Actions::Recruited::AnotherToCome, Actions::Recruited::Done}
                 : std::vector{Actions::Recruited::Done};
    for (size_t i = 0; i < answers.size(); ++i) {
        EXPECT_EQ(game.State(), GameState::SquireSelect) << "before squire " << i;
        EXPECT_EQ(Actions::RecruitSquire(AnySquire(i)), answers[i]);
    }
    EXPECT_EQ(Active().Squires.size(), answers.size());
    EXPECT_EQ(game.State(), GameState::InventorySelect) << "the starting cards come next";
}

INSTANTIATE_TEST_SUITE_P(SingleAndStacking, RecruitTest, ::testing::Bool());

TEST_F(PlayerActionsTest, EndingTheTurnAfterTheStartingCardsHandsOverAndAfterAStoryCoversAPile) {
    flow.StartOrdinaryGame(1);
    flow.ChooseSquires();
    ASSERT_EQ(game.State(), GameState::CardPlacement);
    Card* first = Selected();
    ASSERT_NE(first, nullptr);
    // Confirming the first starting card selects the next one, which is why the selection is read
    // again below.
    Actions::ConfirmPose(*first);
    Card* second = Selected();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first) << "a starting card with a successor is placed at once";
    // Lays the second card exactly over the first, so it rests on the tableau instead of lying
    // apart.
    second->GetTransform().SetPosition(first->GetTransform().Position());
    Actions::ConfirmPose(*second);
    Actions::EndTurn();
    // With one player the hand-over leads straight on to the story, so it can only be seen as the
    // last state.
    EXPECT_EQ(game.LastState(), GameState::NextPlayer) << "the starting cards end on the hand-over";
    ASSERT_EQ(game.State(), GameState::Story);

    const int option = MetOption();
    ASSERT_GE(option, 0) << "the fixture's first story has an option met";
    ASSERT_TRUE(Actions::ChooseOption(option));
    ASSERT_TRUE(Actions::TakeLoot(0));
    ASSERT_EQ(game.State(), GameState::CardPlacement);
    // The same call from the same state as above, but a story has been resolved this turn, so the
    // game goes to covering a pile and not to the hand-over.
    Actions::EndTurn();
    EXPECT_EQ(game.State(), GameState::DrawNextStory) << "after a story its card covers a pile";
}

TEST_F(PlayerActionsTest, ALootCardPutBackLiesOnItsPileAgainAndTheStoryIsFacedAgain) {
    ToFirstStory();
    EXPECT_FALSE(Actions::PutBackLoot()) << "nothing is out to put back";
    EXPECT_EQ(game.State(), GameState::Story);
    BoardManager& boards = *BoardManager::Instance();
    // Both the card and the pile's size are kept: the size alone would not show that the same card
    // came back.
    const Data::Card* top = boards.GetCurrentRightLoot()->top().Get();
    const size_t pile = boards.GetCurrentRightLoot()->size();
    // If no option were met, MetOption would give -1, which is refused, and the test would stop
    // here.
    ASSERT_TRUE(Actions::ChooseOption(MetOption()));
    ASSERT_TRUE(Actions::TakeLoot(1));
    EXPECT_EQ(boards.GetCurrentRightLoot()->size(), pile - 1);
    ASSERT_TRUE(Actions::PutBackLoot());
    EXPECT_EQ(game.State(), GameState::Story);
    ASSERT_EQ(boards.GetCurrentRightLoot()->size(), pile);
    EXPECT_EQ(boards.GetCurrentRightLoot()->top().Get(), top);
    EXPECT_FALSE(Actions::PutBackLoot()) << "only once";
}

TEST_F(PlayerActionsTest, AnOptionTheStoryLacksOrThePlayerDoesNotMeetIsRefused) {
    ToFirstStory();
    const Data::Story* story = BoardManager::Instance()->GetCurrentStory();
    ASSERT_NE(story, nullptr);
    const int count = static_cast<int>(story->Requirements().size());
    // One below the range, one past the story's own options, and one past the limit of two. For a
    // story with a single option these are -1, 1 and 2.
    for (int option : {-1, count, 2}) {
        EXPECT_FALSE(Actions::ChooseOption(option)) << option;
    }
    for (int i = 0; i < count && i < 2; ++i) {
        // Options that are met are skipped, because choosing one would succeed and spoil the
        // checks below.
        if (story->Requirements()[static_cast<size_t>(i)].IsSatisfiedBy(Active())) continue;
        EXPECT_FALSE(Actions::ChooseOption(i)) << "unmet option " << i;
    }
    EXPECT_EQ(CardPlacement::Instance()->ActiveRequirement(), nullptr) << "a refused option sets nothing";
    EXPECT_EQ(game.State(), GameState::Story);
}

TEST_F(PlayerActionsTest, PassingAndCoveringAPileMovesTheStoryCardOntoThatPile) {
    ToFirstStory();
    BoardManager& boards = *BoardManager::Instance();
    // Remembered before passing, because covering a pile puts another card in the story's place.
    const Data::Card* story = boards.GetCurrentStoryCard();
    Actions::Pass();
    ASSERT_EQ(game.State(), GameState::DrawNextStory);
    // Pile 1 is the right one, as in TakeLoot.
    Actions::CoverPile(1);
    EXPECT_EQ(boards.GetCurrentRightLoot()->top().Get(), story);
    EXPECT_NE(boards.GetCurrentStoryCard(), story);
    EXPECT_EQ(game.LastState(), GameState::NextPlayer);
}

}  // namespace
