#include "game/scene/story_screens_builder.h"

#include "game/flow/game_manager.h"
#include "game/screens/ui_start_turn.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"

namespace Bagwright {
namespace {

Platform::Canvas& MakeHandOverScreen(SceneBuild& build) {
    Platform::Canvas& canvas = MakeScreen(build, "StartTurnScreen", 5);
    Platform::GameObject& root = canvas.GetGameObject();
    UIStartTurn& handOver = root.AddComponent<UIStartTurn>();
    handOver.squireImage = &build.scene.CreateObject("SquireImage", &root).AddComponent<Platform::Image>();
    handOver.playerText = &build.scene.CreateObject("PlayerText", &root).AddComponent<Platform::TextLabel>();
    Platform::GameObject& buttonObject = build.scene.CreateObject("StartTurnButton", &root);
    buttonObject.AddComponent<Platform::Image>();
    handOver.startTurn = &buttonObject.AddComponent<Platform::Button>();
    return canvas;
}

}  // namespace

StoryScreensContent ResolveStoryScreens(SceneRecords&) { return {}; }

void BuildStoryScreens(SceneBuild& build, const StoryScreensContent&) {
    build.game.startingCardScreen = &MakeScreen(build, "StartingCardScreen", 1);
    build.game.storyScreen = &MakeScreen(build, "StoryScreen", 1);
    build.game.drawNextStoryScreen = &MakeScreen(build, "DrawNextStoryScreen", 1);
    build.game.startTurnScreen = &MakeHandOverScreen(build);
}

std::vector<std::string> StoryScreensPictures() { return {}; }

}  // namespace Bagwright
