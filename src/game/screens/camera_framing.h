// The scoring and rune screens frame the table through the camera's pan and zoom inputs when
// the camera carries them; a scene without them (or without a camera) is left unframed. The
// table is framed in the part of the screen a screen's panels leave free.
#pragma once

#include <glm/vec2.hpp>

#include "game/tableau/camera_fit.h"

namespace Platform {
class UiRect;
}

namespace Bagwright {

/// Each call looks the inputs up on the scene's main camera afresh and does nothing without them.
class CameraFraming {
public:
    /// The scoring view: every laid card of the active player inside `area`.
    void FrameCards(ViewArea area = {});
    /// Centres on `position` inside `area` at zoom `zoom`.
    void CentreOn(glm::vec2 position, float zoom, ViewArea area = {});
};

/// The band of the main camera's view between the bottom edge of `above` and the top edge of
/// `below` (either none: that edge of the view), `gap` canvas units in from both and from the
/// sides. Lays out the screens the two rects are on first, so a screen just shown reads true.
/// The whole view without a camera.
ViewArea FreeAreaBetween(Platform::UiRect* above, Platform::UiRect* below, float gap);

}  // namespace Bagwright
