#include "game/scene/tableau_screen_builder.h"

#include "game/flow/game_manager.h"

namespace Bagwright {

TableauScreenContent ResolveTableauScreen(SceneRecords&) { return {}; }

void BuildTableauScreen(SceneBuild& build, const TableauScreenContent&) {
    build.game.tableauScreen = &MakeScreen(build, "TableauScreen", 1);
}

std::vector<std::string> TableauScreenPictures() { return {}; }

}  // namespace Bagwright
