// A rectangle in a plane: its lower-left corner and its size.
#pragma once

#include <algorithm>

#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace Platform {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    glm::vec2 Min() const { return {x, y}; }
    glm::vec2 Max() const { return {x + width, y + height}; }
    glm::vec2 Size() const { return {width, height}; }
    glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(glm::vec2 p) const {
        return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
    }
    bool IsEmpty() const { return width <= 0 || height <= 0; }

    static Rect FromMinMax(glm::vec2 lo, glm::vec2 hi) {
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
    /// The overlap of two rectangles (empty when they do not meet).
    static Rect Intersect(const Rect& a, const Rect& b) {
        glm::vec2 lo = glm::max(a.Min(), b.Min());
        glm::vec2 hi = glm::max(lo, glm::min(a.Max(), b.Max()));
        return FromMinMax(lo, hi);
    }
    /// The smallest rectangle holding both; an empty one adds nothing.
    static Rect Union(const Rect& a, const Rect& b) {
        if (a.IsEmpty()) return b;
        if (b.IsEmpty()) return a;
        return FromMinMax(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace Platform
