// The end of a game: the scoring reveal, the rune screen and game over.
#pragma once

#include <string>
#include <vector>

#include "game/scene/scene_builder.h"

namespace Bagwright {

namespace Data {
class SharedAudioClip;
}

/// The records this area names, resolved once before the scene is built.
struct EndScreensContent {
    /// Ticks of the counting total; either may be none, and the total then counts in silence.
    const Data::SharedAudioClip* pointsUp = nullptr;
    const Data::SharedAudioClip* pointsDown = nullptr;
};

EndScreensContent ResolveEndScreens(SceneRecords& records);
void BuildEndScreens(SceneBuild& build, const EndScreensContent& content);

}  // namespace Bagwright
