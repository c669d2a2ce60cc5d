#include "game/scene/squire_screens_builder.h"

#include "game/flow/game_manager.h"

namespace Bagwright {

SquireScreensContent ResolveSquireScreens(SceneRecords&) { return {}; }

void BuildSquireScreens(SceneBuild& build, const SquireScreensContent&) {
    build.game.squireSelectScreen = &MakeScreen(build, "SquireSelectScreen", 1);
}

std::vector<std::string> SquireScreensPictures() { return {}; }

}  // namespace Bagwright
