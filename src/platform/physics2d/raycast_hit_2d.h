// One collider met by a ray of the 2D queries. Valid for the frame it was asked in: it holds
// the collider by plain pointer, like every query result.
#pragma once

#include <glm/glm.hpp>

namespace Platform {

class BoxCollider2D;

struct RaycastHit2D {
    BoxCollider2D* Collider = nullptr;
    /// Where the ray meets the collider's plane (or, for a ray lying in that plane, enters it).
    glm::vec3 Point{0};
    /// From the ray's origin to Point, in world units.
    float Distance = 0;

    explicit operator bool() const { return Collider != nullptr; }
};

}  // namespace Platform
