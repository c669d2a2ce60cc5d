// A loot card taken goes back to its pile from the table: the way out when it fits nowhere.
// The panel says so, Put back returns the card and the story, and Pass then ends the turn;
// the game is then as it was before the card was taken, saved game and all.
#include <string>

#include <gtest/gtest.h>

#include "game/data/player.h"
#include "game/flow/turn_manager.h"
#include "game/save/game_capture.h"
#include "game/save/saved_game_json.h"
#include "game/screens/story_fixture.h"
#include "game/screens/ui_card_placement.h"
#include "game/tableau/selection_manager.h"
#include "platform/scene/game_object.h"

namespace {

using Bagwright::GameState;
using namespace StoryTest;

constexpr const char* PutBack = "UI/TableauScreen/BottomBar/PutBackButton";

// The hedge school's first option is met by the armoury and the inspection laid first, but the
// wolf pack on the left has no spot that would meet it, in any turn.
Game NoRoomGame() {
    Game game;
    game.left = {"wolf_pack"};
    game.right = {"spider_tunnel"};
    game.deck = {"reeve_armoury", "guild_inspection", "hedge_school", "lost_sheep", "goblin_kitchen", "fortune_teller"};
    return game;
}

// The saved game but for the state the flow came from, which a story never reads.
std::string SavedNow() {
    const auto saved = Bagwright::Save::CaptureGame();
    if (!saved) return {};
    std::string json = Bagwright::Save::WriteSavedGameJson(*saved);
    const size_t at = json.find("\"lastState\"");
    if (at != std::string::npos) json.erase(at, json.find('\n', at) - at);
    return json;
}

class PutBackTest : public StoryFixture {};

TEST_F(PutBackTest, ACardThatFitsNowhereSaysSoGoesBackAndPassEndsTheTurn) {
    Start(NoRoomGame());
    const std::string before = SavedNow();
    ASSERT_FALSE(before.empty());
    ASSERT_TRUE(robot.IsInteractable(Option1));
    robot.Tap(Option1);
    robot.Tap(StoryLeft);
    ASSERT_EQ(State(), GameState::CardPlacement);
    Bagwright::Card* card = Selected();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Data->GetName(), "wolf_pack");

    const std::string refusal = card->GetGameObject().GetName() + "/PlacementPanel/Refusal/Text";
    ASSERT_TRUE(robot.WaitUntil("the refusal", [&] { return robot.IsVisible(refusal); }, 60));
    EXPECT_EQ(robot.LabelText(refusal), std::string(Bagwright::UICardPlacement::NoRoomText));
    ASSERT_TRUE(robot.IsInteractable(PutBack));
    EXPECT_EQ(robot.LabelText(PutBack), "Put back");

    robot.Tap(PutBack);
    ASSERT_EQ(State(), GameState::Story);
    EXPECT_EQ(Selected(), nullptr);
    EXPECT_EQ(PileTop(0), "wolf_pack");
    EXPECT_EQ(PileSize(0), 1);
    EXPECT_EQ(Bagwright::TurnManager::Instance()->ActivePlayer()->CardsInBag().size(), 2u);
    robot.Step(2);
    EXPECT_EQ(SavedNow(), before) << "taking and putting back leaves nothing behind";

    ASSERT_TRUE(robot.IsInteractable(Pass));
    robot.Tap(Pass);
    ASSERT_EQ(State(), GameState::DrawNextStory);
    robot.Tap(DrawRight);
    WaitForCardToSettle();
    robot.Tap(EndTurn);
    EXPECT_EQ(State(), GameState::Story);
    EXPECT_EQ(StoryName(), "lost_sheep");
    EXPECT_EQ(PileTop(0), "wolf_pack");
    EXPECT_EQ(PileTop(1), "hedge_school");
}

// A card that fits somewhere goes back too; taken again, it is a fresh card for the same turn.
TEST_F(PutBackTest, ACardPutBackCanBeTakenAgain) {
    Game game = NoRoomGame();
    std::swap(game.left, game.right);
    Start(game);
    robot.Tap(Option1);
    robot.Tap(StoryLeft);
    ASSERT_EQ(State(), GameState::CardPlacement);
    const Platform::Ref<Bagwright::Card> first(Selected());
    robot.Tap(PutBack);
    ASSERT_EQ(State(), GameState::Story);
    robot.Step(2);
    EXPECT_EQ(first.Get(), nullptr) << "the card left the table";
    robot.Tap(Option1);
    robot.Tap(StoryLeft);
    ASSERT_EQ(State(), GameState::CardPlacement);
    ASSERT_NE(Selected(), nullptr);
    EXPECT_EQ(Selected()->Data->GetName(), "spider_tunnel");
    EXPECT_EQ(PileSize(0), 0);
    const std::string refusal = Selected()->GetGameObject().GetName() + "/PlacementPanel/Refusal/Text";
    robot.Step(30);
    if (robot.IsVisible(refusal)) {
        EXPECT_NE(robot.LabelText(refusal), std::string(Bagwright::UICardPlacement::NoRoomText));
    }
}

}  // namespace
