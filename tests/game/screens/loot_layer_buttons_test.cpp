// A loot card is laid on top: its layer buttons show only under a Have requirement to a player
// who owns the hide rune. Without the rune they stay hidden under either kind of requirement.
#include <string>

#include <gtest/gtest.h>

#include "game/screens/story_fixture.h"
#include "game/tableau/card.h"
#include "platform/scene/game_object.h"

namespace {

using Bagwright::GameState;
using namespace StoryTest;

class LootLayerButtons : public StoryFixture {};

TEST_F(LootLayerButtons, HiddenForALootCardWithoutTheHideRune) {
    // The hedge school asks to use one magic item, or to have two; the armoury and the
    // inspection meet both, and neither holds the hide rune.
    Game game;
    game.left = {"spider_tunnel"};
    game.right = {"wolf_pack"};
    game.deck = {"reeve_armoury", "guild_inspection", "hedge_school", "lost_sheep", "goblin_kitchen"};
    Start(game);
    ASSERT_EQ(StoryName(), "hedge_school");
    struct Case {
        const char* option;
        const char* kind;
    };
    for (const Case& c : {Case{Option1, "under Use"}, Case{Option2, "under Have"}}) {
        SCOPED_TRACE(c.kind);
        ASSERT_TRUE(robot.IsInteractable(c.option));
        robot.Tap(c.option);
        robot.Tap(StoryLeft);
        ASSERT_EQ(State(), GameState::CardPlacement);
        Bagwright::Card* card = Selected();
        ASSERT_NE(card, nullptr);
        const std::string panel = card->GetGameObject().GetName() + "/PlacementPanel/";
        robot.Step();
        ASSERT_TRUE(robot.IsVisible(panel + "RotateCWButton"));
        EXPECT_FALSE(robot.IsVisible(panel + "LayerUpButton"));
        EXPECT_FALSE(robot.IsVisible(panel + "LayerDownButton"));
        robot.Tap("UI/TableauScreen/BottomBar/PutBackButton");
        ASSERT_EQ(State(), GameState::Story);
        robot.Step(2);
    }
}

}  // namespace
