// The scoring and rune screens frame the table through the camera's pan and zoom inputs when
// the camera carries them; a scene without them (or without a camera) is left unframed.
#pragma once

#include <glm/vec2.hpp>

namespace Bagwright {

/// Each call looks the inputs up on the scene's main camera afresh and does nothing without them.
class CameraFraming {
public:
    /// The scoring view: the cards' centre, zoomed to take them all in.
    void FrameCards();
    /// Centres on `position` at zoom `zoom`.
    void CentreOn(glm::vec2 position, float zoom);
};

}  // namespace Bagwright
