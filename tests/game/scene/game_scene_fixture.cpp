#include "game/scene/game_scene_fixture.h"

#include <iostream>
#include <sstream>

#include "game/content/check_content.h"
#include "game/flow/board_wizard.h"
#include "game/screens/ui_screens_manager.h"
#include "platform/input/input.h"
#include "platform/loop/random.h"
#include "platform/services/local_game_services.h"
#include "platform/storage/preferences.h"
#include "support/media.h"

namespace SceneTest {

GameSceneFixture::GameSceneFixture() {
    Platform::Screen::Set(540, 960, 160);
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

}  // namespace SceneTest
