// The title screen and the game setup screens: the mode choice, the player count, the decks, the
// squire variant, the summary, and the campaign's quest list and quest details.
#pragma once

#include <string>
#include <vector>

#include "game/scene/scene_builder.h"

namespace Bagwright {

/// The records this area names, resolved once before the scene is built.
struct SetupScreensContent {};

SetupScreensContent ResolveSetupScreens(SceneRecords& records);
void BuildSetupScreens(SceneBuild& build, const SetupScreensContent& content);
/// Every picture this area draws (checked at start-up and by the content check).
std::vector<std::string> SetupScreensPictures();

}  // namespace Bagwright
