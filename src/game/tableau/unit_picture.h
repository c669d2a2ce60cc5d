// A picture stretched over one world unit square, whatever its pixel shape: the card face, the
// low-light overlays and the item pictures are all laid out in units, and an object's scale
// then sizes them, so a two-cell picture on a two-cell item comes out two cells long.
#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "platform/render/sprite.h"

namespace Bagwright {

struct UnitPicture {
    /// The whole of the picture; one unit wide.
    Platform::Sprite sprite;
    /// The scale that takes the sprite's own world size to the unit square.
    glm::vec3 stretch{1};
};

/// The picture of `texture` as a unit square. Without a texture catalog (headless runs) or a
/// texture, a unit square that keeps the name.
UnitPicture MakeUnitPicture(const std::string& texture);

}  // namespace Bagwright
