// The squire screens: the carousel of squires to recruit and its detail panel.
#pragma once

#include <string>
#include <vector>

#include "game/scene/scene_builder.h"

namespace Bagwright {

/// The records this area names, resolved once before the scene is built.
struct SquireScreensContent {};

SquireScreensContent ResolveSquireScreens(SceneRecords& records);
void BuildSquireScreens(SceneBuild& build, const SquireScreensContent& content);
/// Every picture this area draws (checked at start-up and by the content check).
std::vector<std::string> SquireScreensPictures();

}  // namespace Bagwright
