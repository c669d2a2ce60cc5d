#include "platform/physics2d/collider_grid.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/log/log.h"
#include "platform/physics2d/box_collider_2d.h"
#include "platform/physics2d/collider_registry.h"

namespace Platform {
namespace {

// Cell indices must fit an int32 with room to spare; anything further out is not bucketed.
constexpr float MaxCellIndex = 1e8f;
// A collider reaching more cells than this is left out of them and asked by every query.
constexpr int64_t MaxCellsPerEntry = 16;
// An area reaching more cells than this is answered by asking every collider.
constexpr int64_t MaxCellsPerQuery = 256;
// The cells are one array while they are no more than this many per bucketed collider (plus a
// little), and hashed beyond.
constexpr int64_t DenseCellsPerCollider = 4;
constexpr int64_t DenseCellsSpare = 256;
// Ranges are widened by a hundredth of a cell, plus a share of the coordinates' size: far
// more than the overlap test's rounding, so a collider the test reports always shares a cell
// with the area.
constexpr float PadCells = 0.01f;
constexpr float PadRelative = 1e-5f;

constexpr uint64_t HashFactor = 0x9E3779B97F4A7C15ull;

// The number of bits of a power-of-two table with at least two places per key (16 or more).
int TableBits(size_t keys) {
    int bits = 4;
    while ((size_t{1} << bits) < 2 * keys) ++bits;
    return bits;
}

// Rounding down by truncating, one less for negatives that had a fraction; for values well
// inside the int32 range.
int32_t FloorOf(float v) {
    const auto whole = static_cast<int32_t>(v);
    return whole - (v < static_cast<float>(whole) ? 1 : 0);
}

bool InReach(glm::vec2 v) { return std::abs(v.x) <= MaxCellIndex && std::abs(v.y) <= MaxCellIndex; }

// Adds `index`, not among them yet, to the ascending `results[0..count)`, keeping only the
// smallest `results.size()`: what a scan in index order keeps when it stops at a full buffer.
// A query meets a handful of colliders, so each moves up from the back a step at a time.
void InsertOrdered(std::span<uint32_t> results, size_t& count, uint32_t index) {
    size_t at = count;
    if (count == results.size()) {
        if (results[count - 1] < index) return;
        --at;  // the last one drops out
    } else {
        ++count;
    }
    for (; at > 0 && results[at - 1] > index; --at) results[at] = results[at - 1];
    results[at] = index;
}

}  // namespace

void ColliderGrid::Build(const ContactFilter& filter, float cellSize) {
    if (!(cellSize > 0) || !std::isfinite(cellSize)) {
        Log::Error("ColliderGrid: the cell size must be a positive finite number of world units (got " +
                   std::to_string(cellSize) + "); cells of 1 are used");
        cellSize = 1;
    }
    layers = filter.Layers;
    inverseCell = 1 / cellSize;
    padBase = PadCells * cellSize;
    entries.clear();
    unbucketed.clear();
    unsorted.clear();
    for (BoxCollider2D* c : ColliderRegistry::Colliders()) {
        if (!Physics2D::IsCandidate(*c, filter)) continue;
        Entry& e = entries.emplace_back();
        e.bounds = c->GetBounds();
        e.center = glm::vec2(e.bounds.Center());
        e.extents = glm::vec2(e.bounds.Extents());
        e.layer = c->Layer();
        e.isTrigger = c->IsTrigger;
        e.collider = c;
    }

    // Cells lined up with the first collider's centre in the middle of one.
    origin = entries.empty() ? glm::vec2(0) : entries.front().center - 0.5f * cellSize;
    if (!InReach(origin * inverseCell)) origin = glm::vec2(0);
    minX = minY = INT32_MAX;
    maxX = maxY = INT32_MIN;
    for (uint32_t i = 0; i < entries.size(); ++i) {
        const Bounds& b = entries[i].bounds;
        CellRange r;
        if (!RangeOf(glm::vec2(b.Min), glm::vec2(b.Max), r) || r.Count() > MaxCellsPerEntry) {
            unbucketed.push_back(i);
            continue;
        }
        minX = std::min(minX, r.x0);
        minY = std::min(minY, r.y0);
        maxX = std::max(maxX, r.x1);
        maxY = std::max(maxY, r.y1);
        for (int32_t y = r.y0; y <= r.y1; ++y)
            for (int32_t x = r.x0; x <= r.x1; ++x) unsorted.push_back({x, y, i, x == r.x0, y == r.y0});
    }
    if (unsorted.empty()) {
        minX = minY = 0;
        maxX = maxY = -1;
    }

    const int64_t cells = (int64_t(maxX) - minX + 1) * (int64_t(maxY) - minY + 1);
    dense = cells <= DenseCellsPerCollider * int64_t(unsorted.size()) + DenseCellsSpare;
    size_t buckets;
    if (dense) {
        buckets = static_cast<size_t>(cells);
    } else {
        bucketBits = TableBits(unsorted.size());
        buckets = size_t{1} << bucketBits;
    }
    // A counting sort of the slots by bucket: count each bucket one place ahead, sum the counts
    // into starts, then deal the slots out in their (ascending entry) order.
    bucketStart.assign(buckets + 1, 0);
    for (const Slot& s : unsorted) ++bucketStart[BucketOf(s.x, s.y) + 1];
    for (size_t b = 0; b < buckets; ++b) bucketStart[b + 1] += bucketStart[b];
    slots.resize(unsorted.size());
    for (const Slot& s : unsorted) slots[bucketStart[BucketOf(s.x, s.y)]++] = s;
    // Each start now holds its bucket's end, which is the next bucket's start.
    for (size_t b = buckets; b > 0; --b) bucketStart[b] = bucketStart[b - 1];
    bucketStart[0] = 0;
}

bool ColliderGrid::RangeOf(glm::vec2 lo, glm::vec2 hi, CellRange& range) const {
    const float size = std::max(std::max(std::abs(lo.x), std::abs(lo.y)), std::max(std::abs(hi.x), std::abs(hi.y)));
    const float pad = padBase + PadRelative * size;
    const float x0 = (lo.x - pad - origin.x) * inverseCell, y0 = (lo.y - pad - origin.y) * inverseCell;
    const float x1 = (hi.x + pad - origin.x) * inverseCell, y1 = (hi.y + pad - origin.y) * inverseCell;
    // Written so that a NaN fails too.
    if (!(std::abs(x0) <= MaxCellIndex && std::abs(y0) <= MaxCellIndex && std::abs(x1) <= MaxCellIndex &&
          std::abs(y1) <= MaxCellIndex))
        return false;
    range = {FloorOf(x0), FloorOf(y0), FloorOf(x1), FloorOf(y1)};
    return range.x0 <= range.x1 && range.y0 <= range.y1;
}

uint32_t ColliderGrid::BucketOf(int32_t x, int32_t y) const {
    if (dense) return static_cast<uint32_t>((int64_t(y) - minY) * (int64_t(maxX) - minX + 1) + (int64_t(x) - minX));
    // Each coordinate spread on its own first: neighbouring cells must land far apart.
    uint64_t key = (uint64_t(uint32_t(x)) * HashFactor) ^ (uint64_t(uint32_t(y)) * 0xC2B2AE3D27D4EB4Full);
    key ^= key >> 32;
    return static_cast<uint32_t>((key * HashFactor) >> (64 - bucketBits));
}

template <class Visit>
bool ColliderGrid::ForEachNear(glm::vec2 pointA, glm::vec2 pointB, Visit visit) const {
    CellRange r;
    if (!RangeOf(glm::min(pointA, pointB), glm::max(pointA, pointB), r)) return false;
    if (dense) {
        // Only the covered rectangle holds slots; a row of it is one run.
        r = {std::max(r.x0, minX), std::max(r.y0, minY), std::min(r.x1, maxX), std::min(r.y1, maxY)};
        if (r.x0 <= r.x1 && r.y0 <= r.y1) {
            if (r.Count() > MaxCellsPerQuery) return false;
            const int64_t width = int64_t(maxX) - minX + 1;
            for (int32_t y = r.y0; y <= r.y1; ++y) {
                const int64_t row = (int64_t(y) - minY) * width - minX;
                const uint32_t end = bucketStart[static_cast<size_t>(row + r.x1 + 1)];
                for (uint32_t k = bucketStart[static_cast<size_t>(row + r.x0)]; k < end; ++k) {
                    const Slot& slot = slots[k];
                    // The first cell both share: the first of the range's, or of the entry's.
                    if ((slot.firstColumn || slot.x == r.x0) && (slot.firstRow || y == r.y0)) visit(slot.entry);
                }
            }
        }
    } else {
        if (r.Count() > MaxCellsPerQuery) return false;
        for (int32_t y = r.y0; y <= r.y1; ++y) {
            for (int32_t x = r.x0; x <= r.x1; ++x) {
                const uint32_t b = BucketOf(x, y);
                for (uint32_t k = bucketStart[b]; k < bucketStart[b + 1]; ++k) {
                    const Slot& slot = slots[k];
                    if (slot.x != x || slot.y != y) continue;
                    if ((slot.firstColumn || x == r.x0) && (slot.firstRow || y == r.y0)) visit(slot.entry);
                }
            }
        }
    }
    for (uint32_t i : unbucketed) visit(i);
    return true;
}

int ColliderGrid::OverlapArea(glm::vec2 pointA, glm::vec2 pointB, const ContactFilter& filter,
                              std::span<uint32_t> results) const {
    if (results.empty() || entries.empty()) return 0;
    size_t count = 0;
    const glm::vec2 center = Physics2D::AreaCenter(pointA, pointB), half = Physics2D::AreaHalf(pointA, pointB);
    auto consider = [&](uint32_t i) {
        if (AreaOverlaps(center, half, i) && Accepts(filter, i)) InsertOrdered(results, count, i);
    };
    if (!ForEachNear(pointA, pointB, consider)) {
        for (uint32_t i = 0; i < entries.size(); ++i) consider(i);
    }
    return static_cast<int>(count);
}

}  // namespace Platform
