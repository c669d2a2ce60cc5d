/*
 * Brings the game scene up for a test and puts global state back afterwards. The constructor sets
 * screen size, random seed, preferences and services first, then loads the content, resolves the
 * scene's names against it, registers the scene and loads it, so the scene starts with all of
 * these in place. The helpers then read or draw that running scene.
 */
#include "game/scene/game_scene_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "game/content/check_content.h"
#include "game/flow/board_wizard.h"
#include "game/screens/ui_screens_manager.h"
#include "platform/backend/render/offscreen_renderer.h"
#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"
#include "platform/loop/random.h"
#include "platform/services/local_game_services.h"
#include "platform/storage/preferences.h"
#include "support/media.h"

namespace SceneTest {

GameSceneFixture::GameSceneFixture() {
    Platform::Screen::Set(540, 960, 160);
    // OnePlayerWalksFromTheTitleToTheFirstStartingCard expects its deal to carry this seed, 5, so
    // the two numbers change together.
    Platform::Random::Seed(5);
    Platform::Preferences::OpenInMemory();
    Platform::GameServices::Install(std::make_unique<Platform::LocalGameServices>());
    Bagwright::BoardWizard::Reset();
    std::ostringstream errors;
    content = Bagwright::LoadContentOrReport(TestSupport::ContentFolder(), errors);
    if (!content) {
        ADD_FAILURE() << errors.str();
        return;
    }
    std::vector<std::string> missing;
    sceneContent = Bagwright::ResolveGameScene(*content, Bagwright::GameSceneNames{}, missing);
    // These failures are non-fatal, so one run lists every unresolved name instead of stopping at
    // the first.
    for (const std::string& m : missing) ADD_FAILURE() << m;
    Bagwright::RegisterGameScene(Scene(), sceneContent);
    Scene().LoadNow(Bagwright::GameSceneName);
    robot.Step(2);
}

GameSceneFixture::~GameSceneFixture() {
    Bagwright::BoardWizard::Reset();
    Platform::Screen::Reset();
}

const Platform::Canvas* GameSceneFixture::CurrentScreen() const {
    const Bagwright::UIScreensManager* screens = Bagwright::UIScreensManager::Instance();
    return screens ? screens->CurrentScreen() : nullptr;
}

void GameSceneFixture::ExpectFingerSized(const Platform::Canvas& screen, const std::string& shot) {
    std::vector<Platform::Button*> buttons;
    screen.GetGameObject().GetComponentsInChildren(buttons);
    for (const Platform::Button* button : buttons) {
        const glm::vec2 size = button->GetGameObject().GetComponent<Platform::UiRect>()->Size();
        // A button of exactly 72 passes. The check is non-fatal, so one run reports each button
        // that is too small.
        EXPECT_GE(size.x, 72) << shot << ": " << button->GetName();
        EXPECT_GE(size.y, 72) << shot << ": " << button->GetName();
    }
}

void GameSceneFixture::SavePicture(const std::string& name) {
    const char* dir = std::getenv("PM_SHOTS_DIR");
    // Leaves before a renderer is created, so runs without the variable draw nothing.
    if (!dir) return;
    Platform::OffscreenRenderer renderer(Platform::Screen::Width(), Platform::Screen::Height(), media.Services());
    renderer.Render(Scene());
    renderer.SavePng(std::filesystem::path(dir) / (name + ".png"));
}

}  // namespace SceneTest
