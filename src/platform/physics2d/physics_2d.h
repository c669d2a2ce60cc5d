// The 2D queries over box colliders: overlaps of a collider, an area, a box, a circle or a
// point, and rays along the view axis. Each is a flat scan of the active scene's live colliders
// against their current world bounds (which each collider keeps until its transform or shape
// changes); nothing allocates. For a burst of area queries over a still scene, ColliderGrid
// gives the same answers without the scan.
//
// Touching is not overlapping. Shapes overlap only when they reach into each other by more than
// EdgeTolerance along every axis that could separate them, so two cards that share an edge, or a
// box and a circle that just touch, do not overlap, while float noise from turns and parenting
// cannot make such neighbours overlap either. Points and rays are the other way round: they hit
// a box whose bounds contain them with the border included, widened by EdgeTolerance.
//
// Only x and y decide an overlap; z sorts rays and picks the single results. The single-result
// forms return the collider nearest the viewer (smallest z), the earliest-enabled on a tie.
// Buffer forms fill the caller's span in the order colliders were enabled and stop when it is
// full; the rest are dropped. Results point at colliders valid for the current frame.
#pragma once

#include <cmath>
#include <limits>
#include <span>

#include <glm/glm.hpp>

#include "platform/physics2d/box_collider_2d.h"
#include "platform/physics2d/contact_filter.h"
#include "platform/physics2d/layer_mask.h"
#include "platform/physics2d/raycast_hit_2d.h"

namespace Platform {

class Physics2D {
public:
    using LayerMask = Platform::LayerMask;

    /// How far shapes must reach into each other to overlap, and how far outside a box a
    /// point or ray may pass and still hit it; world units.
    static constexpr float EdgeTolerance = 1e-4f;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    /// Whether a query under `filter` may report `collider` at all: it is live, in the active
    /// scene, and the filter accepts it. Every query below asks this of each collider.
    static bool IsCandidate(const BoxCollider2D& collider, const ContactFilter& filter);
    /// Whether an axis-aligned area (centre and half size) reaches into `bounds` by more than
    /// EdgeTolerance on both axes: the overlap test of the area and collider queries.
    static bool AreaReachesInto(glm::vec2 center, glm::vec2 half, const Bounds& bounds) {
        return AreaReachesInto(center, half, glm::vec2(bounds.Center()), glm::vec2(bounds.Extents()));
    }
    /// The same, with the bounds' centre and extents worked out already (as Bounds gives them).
    static bool AreaReachesInto(glm::vec2 center, glm::vec2 half, glm::vec2 boundsCenter, glm::vec2 boundsExtents) {
        // Axis by axis, as the vector form would: the same operations on each.
        return half.x + boundsExtents.x - std::abs(center.x - boundsCenter.x) > EdgeTolerance &&
               half.y + boundsExtents.y - std::abs(center.y - boundsCenter.y) > EdgeTolerance;
    }
    /// Whether OverlapArea(pointA, pointB) reports a candidate whose bounds are `bounds`. Views
    /// of the colliders that answer area queries without scanning use this very test, so
    /// their answers are the scan's to the last bit.
    static bool AreaOverlaps(glm::vec2 pointA, glm::vec2 pointB, const Bounds& bounds) {
        return AreaReachesInto(AreaCenter(pointA, pointB), AreaHalf(pointA, pointB), bounds);
    }
    /// The centre and half size of the area between two corners, as the area queries see it.
    static glm::vec2 AreaCenter(glm::vec2 pointA, glm::vec2 pointB) { return (pointA + pointB) * 0.5f; }
    static glm::vec2 AreaHalf(glm::vec2 pointA, glm::vec2 pointB) { return glm::abs(pointB - pointA) * 0.5f; }

    /// Colliders overlapping `collider`'s bounds, the collider itself left out. The collider
    /// need not be live itself: its current bounds are the query shape either way.
    static int OverlapCollider(const BoxCollider2D& collider, const ContactFilter& filter,
                               std::span<BoxCollider2D*> results);

    /// The axis-aligned area between two opposite corners, in any order.
    static BoxCollider2D* OverlapArea(glm::vec2 pointA, glm::vec2 pointB, const ContactFilter& filter = {});
    static int OverlapArea(glm::vec2 pointA, glm::vec2 pointB, const ContactFilter& filter,
                           std::span<BoxCollider2D*> results);

    /// A box of `size` around `center`, turned counter-clockwise by `angleDegrees` as the
    /// viewer sees it.
    static BoxCollider2D* OverlapBox(glm::vec2 center, glm::vec2 size, float angleDegrees,
                                     const ContactFilter& filter = {});
    static int OverlapBox(glm::vec2 center, glm::vec2 size, float angleDegrees, const ContactFilter& filter,
                          std::span<BoxCollider2D*> results);

    /// A negative radius is reported and finds nothing.
    static BoxCollider2D* OverlapCircle(glm::vec2 center, float radius, const ContactFilter& filter = {});
    static int OverlapCircle(glm::vec2 center, float radius, const ContactFilter& filter,
                             std::span<BoxCollider2D*> results);

    static BoxCollider2D* OverlapPoint(glm::vec2 point, const ContactFilter& filter = {});

    /// The collider met first along the ray within `maxDistance` (world units along the
    /// normalised direction). A ray along +z from a camera meets the nearest box by depth;
    /// boxes behind the origin are not met. A zero direction is reported and meets nothing.
    static RaycastHit2D GetRayIntersection(glm::vec3 origin, glm::vec3 direction, float maxDistance = Infinity,
                                           const ContactFilter& filter = {});
    /// Every collider met, nearest first (equal distances in enabled order). When the span is
    /// too short it keeps the nearest ones.
    static int GetRayIntersectionAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                     const ContactFilter& filter, std::span<RaycastHit2D> results);
};

}  // namespace Platform
