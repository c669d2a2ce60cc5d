// The tableau screen: the player's table of cards and the placement panel over it.
#pragma once

#include <string>
#include <vector>

#include "game/scene/scene_builder.h"

namespace Bagwright {

namespace Data {
class SharedAudioClip;
}

/// The records this area names, resolved once before the scene is built.
struct TableauScreenContent {
    /// May be none: a card then drags in silence.
    const Data::SharedAudioClip* dragStarted = nullptr;
    const Data::SharedAudioClip* dragEnded = nullptr;
};

TableauScreenContent ResolveTableauScreen(SceneRecords& records);
void BuildTableauScreen(SceneBuild& build, const TableauScreenContent& content);

}  // namespace Bagwright
