// The settings panel, the information panel and the small widgets the screens share.
#pragma once

#include <string>
#include <vector>

#include "game/scene/scene_builder.h"

namespace Bagwright {

/// The records this area names, resolved once before the scene is built.
struct SettingsContent {};

SettingsContent ResolveSettings(SceneRecords& records);
void BuildSettings(SceneBuild& build, const SettingsContent& content);
/// Every picture this area draws (checked at start-up and by the content check).
std::vector<std::string> SettingsPictures();

}  // namespace Bagwright
