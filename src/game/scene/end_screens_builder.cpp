#include "game/scene/end_screens_builder.h"

#include "game/flow/game_manager.h"

namespace Bagwright {

EndScreensContent ResolveEndScreens(SceneRecords&) { return {}; }

void BuildEndScreens(SceneBuild& build, const EndScreensContent&) {
    build.game.gameEndTableau = &MakeScreen(build, "ScoringScreen", 1);
    build.game.gameOverScreen = &MakeScreen(build, "GameOverScreen", 1);
}

std::vector<std::string> EndScreensPictures() { return {}; }

}  // namespace Bagwright
