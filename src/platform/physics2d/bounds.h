// Axis-aligned bounds in world space: what every 2D query reads from a collider.
#pragma once

#include <glm/glm.hpp>

namespace Platform {

struct Bounds {
    glm::vec3 Min{0};
    glm::vec3 Max{0};

    glm::vec3 Center() const { return (Min + Max) * 0.5f; }
    glm::vec3 Size() const { return Max - Min; }
    glm::vec3 Extents() const { return (Max - Min) * 0.5f; }

    /// Borders included, compared exactly; z counts too, so a point meant for a flat box
    /// must carry the box's z.
    bool Contains(glm::vec3 p) const {
        return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y && p.z >= Min.z && p.z <= Max.z;
    }
    glm::vec3 ClosestPoint(glm::vec3 p) const { return glm::clamp(p, Min, Max); }
    float SqrDistance(glm::vec3 p) const {
        glm::vec3 d = p - ClosestPoint(p);
        return glm::dot(d, d);
    }
};

}  // namespace Platform
