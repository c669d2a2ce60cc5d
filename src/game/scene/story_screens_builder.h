// The story screens: the story and its options, drawing loot, the hand-over between players,
// the starting cards and the bag view.
#pragma once

#include <string>
#include <vector>

#include "game/scene/scene_builder.h"

namespace Bagwright {

namespace Data {
class Info;
}

/// The records this area names, resolved once before the scene is built.
struct StoryScreensContent {
    /// The help the story screen's "?" opens; the button is left out without it.
    const Data::Info* requirementsHelp = nullptr;
};

StoryScreensContent ResolveStoryScreens(SceneRecords& records);
void BuildStoryScreens(SceneBuild& build, const StoryScreensContent& content);

}  // namespace Bagwright
