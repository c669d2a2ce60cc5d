// The two box tests the placement rules rest on: whether a point lies on a box (border
// included) and whether one box lies wholly inside another.
#pragma once

#include <glm/vec3.hpp>

#include "platform/physics2d/bounds.h"
#include "platform/physics2d/box_collider_2d.h"

namespace Bagwright {

class BoxContainment {
public:
    BoxContainment() = delete;

    /// Squared distance under which a point outside a box still counts as on its border:
    /// a hundred-thousandth of a cell, far below anything a player can place.
    static constexpr float BorderTolerance = 1e-10f;
    /// Where a look along the view axis starts, to tell what hides a point: boxes nearer the
    /// viewer than this are not seen. Cards stand a quarter apart in depth, so this is in front
    /// of a stack of four thousand: any table the deck can fill.
    static constexpr float LookFromZ = -1000.0f;
    /// A box is hidden where it is hidden at four points this far from its corners towards its
    /// centre.
    static constexpr float CornerInset = 0.2f;

    /// Whether `point` lies inside `box` or on its border; only x and y decide.
    static bool ContainsOrTouchesPoint(const Platform::BoxCollider2D& box, glm::vec3 point);
    static bool ContainsOrTouchesPoint(const Platform::Bounds& bounds, glm::vec3 point);

    /// Whether `box` lies inside `other`, borders included: all four corners of its bounds
    /// rest on `other`.
    static bool IsFullyContainedBy(const Platform::BoxCollider2D& box, const Platform::BoxCollider2D& other);
    static bool IsFullyContainedBy(const Platform::Bounds& box, const Platform::Bounds& other);
};

}  // namespace Bagwright
