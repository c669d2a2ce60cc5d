/*
 * Files each box under every square bucket it reaches, in a flat table built by counting sort:
 * count the entries per bucket, sum the counts into start offsets, then write the box indices at
 * those offsets. Range turns coordinates into bucket indices for building and for queries alike,
 * so both agree on where a box belongs. Each Build discards the previous contents.
 */
#include "game/sim/bounds_grid.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

namespace Bagwright {

// The bucket span is inclusive at both ends and clamped to the grid. With bucket size 2 and origin
// 0, an x extent of 3 to 5 gives x0 = 1 and x1 = 2. On false the outputs may be unset, so callers
// must not read them.
bool BoundsGrid::Range(const Platform::Bounds& area, int& x0, int& y0, int& x1, int& y1) const {
    if (columns == 0 || rows == 0) return false;
    // Bucket indices by truncation, on coordinates shifted to be non-negative first; areas
    // wholly below or left of the grid end up out of range either way.
    const float lx = (area.Min.x - origin.x) * inverse, ly = (area.Min.y - origin.y) * inverse;
    const float hx = (area.Max.x - origin.x) * inverse, hy = (area.Max.y - origin.y) * inverse;
    if (hx < 0 || hy < 0) return false;
    x0 = lx < 0 ? 0 : static_cast<int>(lx);
    y0 = ly < 0 ? 0 : static_cast<int>(ly);
    x1 = std::min(columns - 1, static_cast<int>(hx));
    y1 = std::min(rows - 1, static_cast<int>(hy));
    return x0 <= x1 && y0 <= y1;
}

void BoundsGrid::Build(const std::vector<Platform::Bounds>& boxes, float bucketSize) {
    size = bucketSize > 0 ? bucketSize : 1.0f;
    inverse = 1.0f / size;
    columns = rows = 0;
    start.clear();
    entries.clear();
    seen.assign(boxes.size(), 0u);
    stamp = 0;
    // With zero columns and rows, Range refuses every query before the empty start list is
    // indexed.
    if (boxes.empty()) return;
    glm::vec2 lo(boxes.front().Min), hi(boxes.front().Max);
    for (const Platform::Bounds& b : boxes) {
        lo = glm::min(lo, glm::vec2(b.Min));
        hi = glm::max(hi, glm::vec2(b.Max));
    }
    // The origin sits two margins below the lowest box, while boxes are widened by only one, so
    // widened boxes keep positive coordinates.
    origin = lo - glm::vec2(2 * Margin);
    columns = static_cast<int>(std::floor((hi.x + 2 * Margin - origin.x) / size)) + 1;
    rows = static_cast<int>(std::floor((hi.y + 2 * Margin - origin.y) / size)) + 1;

    // Counted first, then filled: one flat list for every bucket.
    auto spans = [&](const Platform::Bounds& b, auto each) {
        Platform::Bounds wide{b.Min - glm::vec3(Margin, Margin, 0),
                              b.Max + glm::vec3(Margin, Margin, 0)};
        int x0, y0, x1, y1;
        if (!Range(wide, x0, y0, x1, y1)) return;
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) each(y * columns + x);
        }
    };
    start.assign(static_cast<size_t>(columns * rows) + 1, 0);
    for (const Platform::Bounds& b : boxes)
        spans(b, [&](int bucket) { ++start[static_cast<size_t>(bucket) + 1]; });
    // Counts were stored one slot up, so the running sum yields offsets: bucket counts 2, 0, 3
    // become starts 0, 2, 2, 5.
    for (size_t i = 1; i < start.size(); ++i) start[i] += start[i - 1];
    entries.resize(static_cast<size_t>(start.back()));
    // A separate write cursor per bucket, since start must keep its offsets for the queries.
    std::vector<int> fill(start.begin(), start.end() - 1);
    for (size_t i = 0; i < boxes.size(); ++i) {
        spans(boxes[i], [&](int bucket) {
            entries[static_cast<size_t>(fill[static_cast<size_t>(bucket)]++)] = static_cast<int>(i);
        });
    }
}

}  // namespace Bagwright
