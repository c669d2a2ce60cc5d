// The squire screens: the carousel of squires to recruit with its detail panel, and the
// squire panel the game screens open from a portrait button.
#pragma once

#include <string>
#include <vector>

#include "game/scene/scene_builder.h"

namespace Bagwright {

namespace Data {
class SharedAudioClip;
class Squire;
}  // namespace Data
class UISquireInfoButton;

/// The records this area names, resolved once before the scene is built.
struct SquireScreensContent {
    std::vector<const Data::Squire*> baseSquires;
    std::vector<const Data::Squire*> glimmerfallSquires;
    const Data::Squire* zizu = nullptr;
    /// The click as portraits pass the centre line (optional).
    const Data::SharedAudioClip* click = nullptr;
};

/// Zizu, and the carousel's click. The squires are every squire of the content, by set, in
/// the order the content gives them (as the simulator offers them).
struct SquireScreensNames {
    std::string zizu = "zizu";
    std::string click = "carousel_click";
};

SquireScreensContent ResolveSquireScreens(SceneRecords& records);
void BuildSquireScreens(SceneBuild& build, const SquireScreensContent& content);

/// The portrait button of a game screen, below `parent`, `size` square: it shows the active
/// player's primary squire and opens the squire panel ("UI/SquireInfoModal") of that player.
/// Call it after BuildSquireScreens.
UISquireInfoButton& MakeSquireInfoButton(SceneBuild& build, Platform::GameObject& parent, float size = 96);

}  // namespace Bagwright
