// How the story screens look to a person: everything a finger presses is large enough, the
// longest story texts fit their boxes, and (with PM_SHOTS_DIR set) a picture of each screen.
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <utility>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/requirement_words.h"
#include "game/data/story.h"
#include "game/flow/player_score.h"
#include "game/flow/score_manager.h"
#include "game/flow/turn_manager.h"
#include "game/screens/story_fixture.h"
#include "game/screens/story_pictures.h"
#include "game/screens/ui_fit_text.h"
#include "game/screens/ui_story_screen.h"
#include "game/screens/ui_screens_manager.h"
#include "platform/backend/render/offscreen_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/input/input.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_rect.h"

namespace {

using Bagwright::GameState;
using namespace StoryTest;

struct Shape {
    const char* name;
    glm::ivec2 size;
};
void PrintTo(const Shape& s, std::ostream* os) { *os << s.name; }

class StoryScreensLook : public StoryFixture, public ::testing::WithParamInterface<Shape> {
protected:
    /// The element's rectangle on the screen: bottom left, top right.
    std::pair<glm::vec2, glm::vec2> ScreenRect(const std::string& path) {
        const auto corners = robot.Find(path)->GetComponent<Platform::UiRect>()->WorldCorners();
        return {glm::vec2(corners[0]), glm::vec2(corners[2])};
    }
    // Every option of the content fits its button, and every hint its line: each text is put in
    // the label it would be shown in and fitted there.
    void CheckLongestTexts(const std::string& shot) {
        auto fits = [&](const char* path, const std::string& text) {
            auto* label = robot.Find(path)->GetComponent<Platform::TextLabel>();
            const std::string before = label->Text();
            label->SetText(text);
            auto* fit = label->GetGameObject().GetComponent<Bagwright::UIFitText>();
            fit->Fit();
            const int axis = fit->singleLine ? 0 : 1;
            EXPECT_LE(label->PreferredSize()[axis], label->Rect()->Size()[axis] + 1) << shot << ": " << text;
            label->SetText(before);
            fit->Fit();
        };
        for (const auto* card : content->All<Bagwright::Data::Card>()) {
            if (!card->Story()) continue;
            for (const Bagwright::Data::ItemRequirement& r : card->Story()->Requirements()) {
                fits("UI/StoryScreen/Option1/Button/Words", Bagwright::Data::CountedItemsWords(r, r.Amount()));
                fits("UI/StoryScreen/Option1/Button/Label", Bagwright::RequirementLabel(r));
            }
        }
        using Bagwright::UIStoryScreen;
        for (const char* hint : {UIStoryScreen::MeetHint, UIStoryScreen::TakeHint, UIStoryScreen::FreeHint,
                                 UIStoryScreen::NoOptionMetHint, UIStoryScreen::NothingFitsHint,
                                 UIStoryScreen::TakeLeftHint, UIStoryScreen::TakeRightHint})
            fits("UI/StoryScreen/Hint", hint);
        for (const char* status : {UIStoryScreen::MetText, UIStoryScreen::UnmetText, UIStoryScreen::MetNoRoomText})
            fits("UI/StoryScreen/Option1/Button/Status", status);
    }

    // The story screen's parts lie inside the screen and clear of one another.
    void CheckStoryLayout(const std::string& shot) {
        const std::vector<std::string> parts = {"StoryCard", "Option1", "Option2", "Hint", "LeftPile",
                                                "RightPile", "PassButton", "ViewBagButton", "ActivePlayer"};
        const glm::vec2 screen(Platform::Screen::Width(), Platform::Screen::Height());
        for (size_t i = 0; i < parts.size(); ++i) {
            const std::string path = std::string(StoryScreen) + "/" + parts[i];
            if (!robot.IsVisible(path)) continue;
            const auto [low, high] = ScreenRect(path);
            EXPECT_TRUE(low.x >= 0 && low.y >= 0 && high.x <= screen.x && high.y <= screen.y)
                << shot << ": " << parts[i] << " leaves the screen";
            for (size_t j = i + 1; j < parts.size(); ++j) {
                const std::string other = std::string(StoryScreen) + "/" + parts[j];
                if (!robot.IsVisible(other)) continue;
                const auto [low2, high2] = ScreenRect(other);
                const bool apart = high.x <= low2.x || high2.x <= low.x || high.y <= low2.y || high2.y <= low.y;
                EXPECT_TRUE(apart) << shot << ": " << parts[i] << " overlaps " << parts[j];
            }
        }
    }
    // Every control a finger can reach on the shown screen, and every fitted label.
    void CheckShownScreen(const std::string& shot) {
        // Long enough for the buttons' tints to finish fading, so the picture shows them as
        // they stay.
        robot.Step(12);
        const Platform::Canvas* screen = CurrentScreen();
        ASSERT_NE(screen, nullptr);
        ExpectControlsFit(*screen, shot);
        ExpectTextsFit(*screen, shot);
        SavePicture(shot);
    }
};

TEST_P(StoryScreensLook, EveryStoryScreenIsLargeEnoughToPressItsTextsFitAndNothingOverlaps) {
    Platform::Screen::Set(GetParam().size.x, GetParam().size.y, 160);
    const std::string shape = std::string(GetParam().name) + "-";
    Game game;
    game.players = 2;
    game.squires = {"wren_quickfinger", "odile_harrow"};
    game.left = {"reeve_armoury"};
    game.right = {"glass_smith"};
    // The longest story text of the content first.
    game.deck = {"hedge_school", "troll_riddle", "lost_sheep", "wedding_gift", "map_seller", "wolf_pack",
                 "crystal_maze", "rune_reader"};
    Start(game);
    CheckShownScreen(shape + "1-story");
    CheckStoryLayout(shape + "1-story");
    CheckLongestTexts(shape);
    robot.Tap(Option2);
    CheckShownScreen(shape + "2-story-option-chosen");
    robot.Tap(Pass);
    CheckShownScreen(shape + "3-draw-choice");
    WaitForCardToSettle();
    CheckShownScreen(shape + "4-draw-loot-side");
    robot.Tap(DrawLeft);
    WaitForCardToSettle();
    CheckShownScreen(shape + "5-draw-card-on-pile");
    robot.Tap(EndTurn);
    CheckShownScreen(shape + "6-hand-over");
    TapStartTurn();
    CheckShownScreen(shape + "7-story-expansion");
    robot.Tap(Pass);
    CheckShownScreen(shape + "8-draw-expansion");
    WaitForCardToSettle();
    robot.Tap(FlippingCard);
    WaitForCardToSettle();
    robot.Tap(DrawRight);
    robot.Tap(EndTurn);
    TapStartTurn();
    robot.Tap("UI/StoryScreen/ViewBagButton");
    CheckShownScreen(shape + "9-bag-view");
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
    CheckShownScreen(shape + "10-starting-card");
}

INSTANTIATE_TEST_SUITE_P(Shapes, StoryScreensLook,
                         ::testing::Values(Shape{"Phone", {540, 960}}, Shape{"Tablet", {768, 1024}},
                                           Shape{"TallPhone", {1080, 2520}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
