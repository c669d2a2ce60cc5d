// The Records screen, reached from the title: its two pages and the question before a reset.
#pragma once

#include "game/scene/scene_builder.h"

namespace Bagwright {

struct SetupScreensContent;

/// Builds the screens and returns the first page, for the title's Records button.
Platform::Canvas& BuildRecordsScreens(SceneBuild& build, const SetupScreensContent& content);

}  // namespace Bagwright
