// BoundsGrid: axis-aligned boxes sorted into square buckets, so that judging a pose asks only
// the boxes near the card instead of every box of a large tableau. A bucket list is a coarse
// filter; callers still test each box exactly.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/physics2d/bounds.h"

namespace Bagwright {

class BoundsGrid {
public:
    /// Sorts `boxes` into buckets of `bucketSize`; each box goes into every bucket its bounds,
    /// widened by Margin, reach into.
    void Build(const std::vector<Platform::Bounds>& boxes, float bucketSize);

    /// Calls visit(index) once per box that may reach into `area`, until visit returns true;
    /// returns whether it did.
    template <class Visit>
    bool AnyNear(const Platform::Bounds& area, Visit visit) const;
    /// Calls visit(index) once per box that may hold `point`, until visit returns true.
    template <class Visit>
    bool AnyAt(glm::vec2 point, Visit visit) const;

    /// How far past its bounds a box is still listed: well beyond the tolerances of the 2D
    /// queries, so a box that touches a point or an area is never missed.
    static constexpr float Margin = 1e-3f;

private:
    bool Range(const Platform::Bounds& area, int& x0, int& y0, int& x1, int& y1) const;

    glm::vec2 origin{0};
    float size = 1;
    float inverse = 1;
    int columns = 0;
    int rows = 0;
    /// Bucket b lists entries[start[b]] up to entries[start[b + 1]].
    std::vector<int> start;
    std::vector<int> entries;
    mutable std::vector<uint32_t> seen;
    mutable uint32_t stamp = 0;
};

template <class Visit>
bool BoundsGrid::AnyNear(const Platform::Bounds& area, Visit visit) const {
    int x0, y0, x1, y1;
    if (!Range(area, x0, y0, x1, y1)) return false;
    // A box spread over several buckets is visited once per query.
    if (++stamp == 0) {
        std::fill(seen.begin(), seen.end(), 0u);
        stamp = 1;
    }
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const int b = y * columns + x;
            for (int k = start[static_cast<size_t>(b)]; k < start[static_cast<size_t>(b) + 1];
                 ++k) {
                const int index = entries[static_cast<size_t>(k)];
                if (seen[static_cast<size_t>(index)] == stamp) continue;
                seen[static_cast<size_t>(index)] = stamp;
                if (visit(index)) return true;
            }
        }
    }
    return false;
}

template <class Visit>
bool BoundsGrid::AnyAt(glm::vec2 point, Visit visit) const {
    int x0, y0, x1, y1;
    if (!Range(Platform::Bounds{glm::vec3(point, 0), glm::vec3(point, 0)}, x0, y0, x1, y1))
        return false;
    // One bucket, or a few on a bucket border; a box in two of them may be visited twice,
    // which a point test does not mind.
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const int b = y * columns + x;
            for (int k = start[static_cast<size_t>(b)]; k < start[static_cast<size_t>(b) + 1];
                 ++k) {
                if (visit(entries[static_cast<size_t>(k)])) return true;
            }
        }
    }
    return false;
}

}  // namespace Bagwright
