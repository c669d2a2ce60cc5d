// ColliderGrid: a still picture of the colliders the 2D queries see, each collider's world
// bounds read once and bucketed by the square cells it reaches, for a burst of area queries
// over a scene that holds still meanwhile. A flat scan reads every collider's bounds for every
// query; asking the grid reads only the few colliders near the area, so a burst of one query
// per collider grows linearly with their number instead of with its square.
//
// The cells line up with the first collider's centre, so boxes laid on a lattice of the cell
// size each fall in one cell. They are laid out as one array while the colliders cover a
// compact region, and hashed by cell otherwise, so a tableau strung out in a line costs no more
// memory than a compact one. A collider reaching many cells is left out of them and asked by
// every query.
//
// Its answers are the scan's: the same overlap test on the same bounds, the same order, the
// same truncation. They stay so while no collider in it moves, changes, appears or leaves;
// after that, build it again.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "platform/physics2d/bounds.h"
#include "platform/physics2d/contact_filter.h"
#include "platform/physics2d/physics_2d.h"

namespace Platform {

class BoxCollider2D;

class ColliderGrid {
public:
    /// Takes the picture: every collider a query under `filter` would see now, in the order the
    /// queries report them, bucketed in cells of `cellSize` world units (a cell should be about
    /// the size of a typical box). Storage is kept from one build to the next, so rebuilding a
    /// grid of the same size allocates nothing. A cell size that is not a positive finite
    /// number is reported and gives cells of 1.
    void Build(const ContactFilter& filter, float cellSize);

    /// Whether the picture was taken under a filter that takes in `layer`.
    bool Covers(int layer) const { return layers.Contains(layer); }
    size_t Size() const { return entries.size(); }
    BoxCollider2D& ColliderAt(uint32_t index) const { return *entries[index].collider; }
    const Bounds& BoundsAt(uint32_t index) const { return entries[index].bounds; }
    /// Physics2D::AreaOverlaps for the collider at `index`, on its bounds in the picture, for
    /// an area given by Physics2D::AreaCenter and AreaHalf.
    bool AreaOverlaps(glm::vec2 areaCenter, glm::vec2 areaHalf, uint32_t index) const {
        const Entry& e = entries[index];
        return Physics2D::AreaReachesInto(areaCenter, areaHalf, e.center, e.extents);
    }
    /// Whether `filter` takes in the collider at `index`, as it was when the picture was taken.
    bool Accepts(const ContactFilter& filter, uint32_t index) const {
        return filter.Accepts(entries[index].layer, entries[index].isTrigger);
    }

    /// What Physics2D::OverlapArea(pointA, pointB, filter, results) reports, as indices into the
    /// picture: ascending, which is the order that query reports, and only the first
    /// `results.size()` of them. Colliders the build's filter left out are never found, so
    /// `filter` should take in no more than it did.
    int OverlapArea(glm::vec2 pointA, glm::vec2 pointB, const ContactFilter& filter,
                    std::span<uint32_t> results) const;

private:
    struct Entry {
        // What the overlap test and filters read, kept here so a query never reaches into the
        // collider itself: the centre and extents as Bounds works them out.
        glm::vec2 center;
        glm::vec2 extents;
        int layer;
        bool isTrigger;
        BoxCollider2D* collider;
        Bounds bounds;
    };
    struct Slot {
        int32_t x, y;
        uint32_t entry;
        // Whether this is the first column or row of the entry's cells: a query that reaches
        // several of them meets the entry only in the first it shares.
        bool firstColumn, firstRow;
    };
    struct CellRange {
        int32_t x0, y0, x1, y1;
        int64_t Count() const { return int64_t(x1 - x0 + 1) * int64_t(y1 - y0 + 1); }
    };

    /// The cells a rectangle reaches, widened well past any rounding of the overlap test. False
    /// for a rectangle too far out, or not finite, to bucket.
    bool RangeOf(glm::vec2 lo, glm::vec2 hi, CellRange& range) const;
    uint32_t BucketOf(int32_t x, int32_t y) const;
    /// Calls visit(index) once for each collider sharing a cell with the area between two
    /// corners, in no particular order; false, visiting nothing, when the area must be
    /// answered by asking every collider.
    template <class Visit>
    bool ForEachNear(glm::vec2 pointA, glm::vec2 pointB, Visit visit) const;

    LayerMask layers;
    float inverseCell = 1;
    float padBase = 0;
    // Where the cells' corners lie: cell (x, y) starts at origin + (x, y) cells.
    glm::vec2 origin{0};
    std::vector<Entry> entries;
    // Entries not in the cells (reaching many, or out of the grid's reach): every query asks
    // them.
    std::vector<uint32_t> unbucketed;
    // The slots of bucket b are slots[bucketStart[b]..bucketStart[b + 1]), in entry order. A
    // dense grid has one bucket per cell of the covered rectangle, row by row, so a row of cells
    // is one run of slots; a hashed one shares buckets between cells, so each slot names its
    // cell.
    std::vector<Slot> slots;
    std::vector<Slot> unsorted;
    std::vector<uint32_t> bucketStart;
    bool dense = true;
    int32_t minX = 0, minY = 0, maxX = -1, maxY = -1;
    int bucketBits = 0;
};

}  // namespace Platform
