// The game scene as a player first meets it: the title screen with its two mode buttons, the
// tableau camera fitted to the screen, presses reaching controls, and the pictures it names.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/content/check_content.h"
#include "game/scene/game_scene.h"
#include "game/scene/game_scene_fixture.h"
#include "game/scene/screen_paths.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_input.h"
#include "support/media.h"

namespace {

using SceneTest::GameSceneFixture;

TEST_F(GameSceneFixture, StartsOnTheTitleWithBothModeButtons) {
    ASSERT_NE(CurrentScreen(), nullptr);
    EXPECT_EQ(CurrentScreen()->GetGameObject().GetName(), "TitleScreen");
    for (auto [path, text] : {std::pair{Bagwright::Paths::Title::SingleGame, "Single Game"},
                              std::pair{Bagwright::Paths::Title::Campaign, "Campaign"}}) {
        Platform::GameObject* button = robot.Find(path);
        ASSERT_NE(button, nullptr) << path;
        ASSERT_NE(button->GetComponent<Platform::Button>(), nullptr) << path;
        EXPECT_EQ(button->GetComponentInChildren<Platform::TextLabel>()->Text(), text);
    }
    // Every other screen waits hidden until the flow asks for it.
    for (const char* hidden : {"StoryScreen", "TableauScreen", "GameOverScreen", "InfoModal"}) {
        Platform::GameObject* screen = robot.Find(std::string("UI/") + hidden);
        ASSERT_NE(screen, nullptr) << hidden;
        EXPECT_FALSE(screen->GetComponent<Platform::Canvas>()->Enabled()) << hidden;
    }
}

TEST_F(GameSceneFixture, TheTableauCameraShowsTheDesignedWidthOnATallScreen) {
    Platform::Camera* camera = Platform::Camera::Main();
    ASSERT_NE(camera, nullptr);
    // 540 × 960 is 9:16; the table was designed at 3:4 with a half height of 5.
    EXPECT_NEAR(camera->OrthographicSize(), 6.6667f, 1e-3f);
    EXPECT_NEAR(2 * camera->OrthographicSize() * camera->Aspect(), 7.5f, 1e-3f);
}

// The builders name each control from the last part of its path; the parts before it must be
// where the builder puts it, shown or not.
TEST_F(GameSceneFixture, EveryNamedControlOfTheMenusLiesWhereItsPathSays) {
    namespace Title = Bagwright::Paths::Title;
    for (const char* path : {Title::Modes, Title::Continue, Title::Learn, Title::SingleGame, Title::Campaign,
                             Title::Records, Title::Help, Title::Settings, Title::Art})
        EXPECT_NE(robot.Find(path), nullptr) << path;
    namespace Paths = Bagwright::Paths;
    for (const std::string& path :
         {Paths::PlayerCount::Players(1), Paths::PlayerCount::Players(4), std::string(Paths::PlayerCount::Back),
          std::string(Paths::Decks::Base), std::string(Paths::Decks::Expansion), std::string(Paths::Decks::Both),
          std::string(Paths::Decks::UnlockTip), std::string(Paths::Stacking::Single), std::string(Paths::Stacking::Two),
          std::string(Paths::Stacking::UnlockTip), std::string(Paths::Summary::Players),
          std::string(Paths::Summary::Variant), std::string(Paths::Summary::BasePicture),
          std::string(Paths::Summary::ExpansionPicture), std::string(Paths::Summary::BothPicture),
          std::string(Paths::Summary::HowToWin), std::string(Paths::Summary::Start),
          std::string(Paths::NewGameQuestion::NewGame), std::string(Paths::NewGameQuestion::Back)})
        EXPECT_NE(robot.Find(path), nullptr) << path;
}

TEST_F(GameSceneFixture, APressOnTheTitleBelongsToTheMenuNotTheTable) {
    const glm::vec2 onButton = robot.CenterOf(Bagwright::Paths::Title::Campaign);
    const glm::vec2 onArt = robot.CenterOf(Bagwright::Paths::Title::Art);
    for (glm::vec2 point : {onButton, onArt}) {
        robot.Press(point);
        robot.Step();
        EXPECT_TRUE(Platform::UiInput::PressBeganOnUi(0)) << point.x << "," << point.y;
        robot.Release(point);
        robot.Step();
    }
}

// The list is what building the scene asked for: pictures drawn at once and those a screen or
// a card draws only in play alike.
TEST(GameScenePictures, EveryPictureTheSceneAsksForShipsWithTheGame) {
    Platform::Preferences::OpenInMemory();
    std::ostringstream errors;
    const std::unique_ptr<Bagwright::ContentSet> content =
        Bagwright::LoadContentOrReport(TestSupport::ContentFolder(), errors);
    ASSERT_NE(content, nullptr) << errors.str();
    const std::vector<std::string> pictures = Bagwright::GameScenePictures(*content);
    for (const char* asked : {"art/menu/back_arrow.svg", "art/ui/button_main.svg", "art/story/story_dungeon_glimmerfall.svg",
                              "art/icons/type_rune.svg", "art/scoring/halo.svg", "art/cards/junk_lowlight.svg",
                              "art/tableau/badge_double.svg"})
        EXPECT_NE(std::find(pictures.begin(), pictures.end(), asked), pictures.end()) << asked;
    for (const std::string& picture : pictures)
        EXPECT_TRUE(std::filesystem::is_regular_file(TestSupport::ContentFolder() / picture)) << picture;
}

}  // namespace
