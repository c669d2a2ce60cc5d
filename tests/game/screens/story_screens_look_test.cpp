// How the story screens look to a person: everything a finger presses is large enough, the
// longest story texts fit their boxes, and (with PM_SHOTS_DIR set) a picture of each screen.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/flow/player_score.h"
#include "game/flow/score_manager.h"
#include "game/flow/turn_manager.h"
#include "game/screens/story_fixture.h"
#include "game/screens/ui_fit_text.h"
#include "game/screens/ui_screens_manager.h"
#include "platform/backend/render/offscreen_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_rect.h"

namespace {

using Bagwright::GameState;
using namespace StoryTest;

class StoryScreensLook : public StoryFixture {
protected:
    // Every control a finger can reach on the shown screen, and every fitted label.
    void CheckShownScreen(const std::string& shot) {
        robot.Step(2);
        const Platform::Canvas* screen = CurrentScreen();
        ASSERT_NE(screen, nullptr);
        ExpectFingerSized(*screen, shot);
        std::vector<Bagwright::UIFitText*> fitted;
        screen->GetGameObject().GetComponentsInChildren(fitted);
        for (const Bagwright::UIFitText* fit : fitted) {
            const auto* label = fit->GetGameObject().GetComponent<Platform::TextLabel>();
            const int axis = fit->singleLine ? 0 : 1;
            EXPECT_LE(label->PreferredSize()[axis], label->Rect()->Size()[axis] + 1) << shot << ": " << label->Text();
        }
        SavePicture(shot);
    }
};

TEST_F(StoryScreensLook, EveryStoryScreenIsLargeEnoughToPressAndItsTextsFit) {
    Game game;
    game.players = 2;
    game.squires = {"wren_quickfinger", "odile_harrow"};
    game.left = {"reeve_armoury"};
    game.right = {"glass_smith"};
    // The longest story text of the content first.
    game.deck = {"hedge_school", "troll_riddle", "lost_sheep", "wedding_gift", "map_seller", "wolf_pack",
                 "crystal_maze", "rune_reader"};
    Start(game);
    CheckShownScreen("1-story");
    robot.Tap(Option2);
    CheckShownScreen("2-story-option-chosen");
    robot.Tap(Pass);
    CheckShownScreen("3-draw-choice");
    WaitForCardToSettle();
    CheckShownScreen("4-draw-loot-side");
    robot.Tap(DrawLeft);
    WaitForCardToSettle();
    CheckShownScreen("5-draw-card-on-pile");
    robot.Tap(EndTurn);
    CheckShownScreen("6-hand-over");
    TapStartTurn();
    CheckShownScreen("7-story-expansion");
    robot.Tap(Pass);
    CheckShownScreen("8-draw-expansion");
    WaitForCardToSettle();
    robot.Tap(FlippingCard);
    WaitForCardToSettle();
    robot.Tap(DrawRight);
    robot.Tap(EndTurn);
    TapStartTurn();
    robot.Tap("UI/StoryScreen/ViewBagButton");
    CheckShownScreen("9-bag-view");
    // The bag view tells what the bag is worth, in total and by kind.
    const Bagwright::PlayerScore& score =
        Bagwright::ScoreManager::Instance()->GetPlayerScore(*Bagwright::TurnManager::Instance()->ActivePlayer());
    EXPECT_EQ(robot.LabelText("UI/ViewBagScreen/Score/Total"), std::to_string(score.Total()));
    const std::optional<std::string> parts = robot.LabelText("UI/ViewBagScreen/Score/Breakdown");
    ASSERT_TRUE(parts);
    EXPECT_NE(parts->find("Items: "), std::string::npos) << *parts;
    robot.Tap("UI/ViewBagScreen/BackButton");
    ASSERT_EQ(robot.LabelText("UI/StoryScreen/StoryCard/StoryType"), "Dungeon");  // the expansion's maze
    Bagwright::UIScreensManager::Instance()->ChangeScreen(*Flow().startingCardScreen);
    CheckShownScreen("10-starting-card");
}

}  // namespace
