// Framing part of the table in part of the camera's view: the scoring view fits the cards into
// the room the score panels leave, the rune view centres one rune there.
#pragma once

#include <glm/vec2.hpp>

namespace Bagwright {

/// A part of the camera's view in viewport fractions (0 to 1, y up); the whole view by default.
struct ViewArea {
    glm::vec2 min{0, 0};
    glm::vec2 max{1, 1};
};

/// An axis-aligned box of the table, world units.
struct WorldBox {
    glm::vec2 min{0, 0};
    glm::vec2 max{0, 0};
};

/// The camera size (half the view's height) at which `box` just fills `area` of a view `aspect`
/// times as wide as high. An empty or inverted area counts as the whole view.
float SizeToFit(const WorldBox& box, float aspect, ViewArea area);
/// Where a camera of `size` must stand for `point` to lie at the centre of `area`.
glm::vec2 PositionToCentre(glm::vec2 point, float size, float aspect, ViewArea area);

}  // namespace Bagwright
