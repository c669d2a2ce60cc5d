// The end of a game: the scoring reveal, the rune screen and game over.
#pragma once

#include <string>
#include <vector>

#include "game/scene/scene_builder.h"

namespace Bagwright {

/// The records this area names, resolved once before the scene is built.
struct EndScreensContent {};

EndScreensContent ResolveEndScreens(SceneRecords& records);
void BuildEndScreens(SceneBuild& build, const EndScreensContent& content);
/// Every picture this area draws (checked at start-up and by the content check).
std::vector<std::string> EndScreensPictures();

}  // namespace Bagwright
