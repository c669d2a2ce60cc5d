/*
 * Answers overlap and ray queries by scanning the registered colliders of the active scene and
 * testing their world bounds. The overlap queries build a small shape with an Overlaps method and
 * hand it to Collect, which fills the caller's buffer in registry order, or to Nearest, which
 * picks the lowest z. The ray queries run the same scan but measure distances through RayDistance.
 * Nothing is kept between calls, and with no active scene nothing is found.
 */
#include "platform/physics2d/physics_2d.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/log/log.h"
#include "platform/physics2d/collider_registry.h"
#include "platform/scene/scene.h"

namespace Platform {
namespace {

constexpr float Tol = Physics2D::EdgeTolerance;

// Shared by the scan and Physics2D::IsCandidate, so a ColliderGrid is built from the same
// colliders a direct query would consider.
bool IsCandidateIn(const BoxCollider2D& c, const Scene* scene, const ContactFilter& filter) {
    return &c.GetScene() == scene && c.IsQueryable() && filter.Accepts(c);
}

// Calls visit(collider, bounds) for every collider a query may report, until it returns false.
template <class Visit>
void ForEachCandidate(const ContactFilter& filter, const BoxCollider2D* exclude, Visit visit) {
    const Scene* scene = Scene::Active();
    if (!scene) return;
    for (BoxCollider2D* c : ColliderRegistry::Colliders()) {
        if (c == exclude || !IsCandidateIn(*c, scene, filter)) continue;
        // Bounds are fetched only after the cheaper checks pass, so filtered-out colliders cost no
        // bounds work.
        if (!visit(*c, c->GetBounds())) return;
    }
}

// An axis-aligned query region; overlaps when it reaches into the box by more than Tol on both
// axes (penetration, so edge-sharing boxes stay apart).
struct AxisBox {
    glm::vec2 center;
    glm::vec2 half;
    bool Overlaps(const Bounds& b) const { return Physics2D::AreaReachesInto(center, half, b); }
};

// A turned query box against axis-aligned bounds: separating axes are the world axes and the
// box's own two.
struct TurnedBox {
    glm::vec2 center;
    glm::vec2 half;
    glm::vec2 u, v;  // the box's own axes in world space
    // Two convex shapes are apart if their projections separate on one of these four axes. Take a
    // half (1, 1) box turned 45 degrees and bounds of half (1, 1), with centres (2.2, 2.2) apart.
    // World x still overlaps by 1 + 1.41 - 2.2 = 0.21, but along u the sum is 1 + 1.41 - 3.11 =
    // -0.70, so they do not touch.
    bool Overlaps(const Bounds& b) const {
        glm::vec2 bc(b.Center()), bh(b.Extents());
        glm::vec2 d = center - bc;
        float onX = half.x * std::abs(u.x) + half.y * std::abs(v.x);
        float onY = half.x * std::abs(u.y) + half.y * std::abs(v.y);
        if (bh.x + onX - std::abs(d.x) <= Tol) return false;
        if (bh.y + onY - std::abs(d.y) <= Tol) return false;
        float boundsOnU = bh.x * std::abs(u.x) + bh.y * std::abs(u.y);
        float boundsOnV = bh.x * std::abs(v.x) + bh.y * std::abs(v.y);
        if (half.x + boundsOnU - std::abs(glm::dot(d, u)) <= Tol) return false;
        if (half.y + boundsOnV - std::abs(glm::dot(d, v)) <= Tol) return false;
        return true;
    }
};

// The circle reaches in by its radius less the signed distance from its centre to the box.
struct Circle {
    glm::vec2 center;
    float radius;
    bool Overlaps(const Bounds& b) const {
        glm::vec2 lo(b.Min), hi(b.Max);
        // Per axis, how far the centre lies beyond the box, or 0 within its span. An outside of
        // (3, 4) is a distance of 5, so a radius of 6 reaches in by 1.
        glm::vec2 outside = glm::max(glm::max(lo - center, center - hi), glm::vec2(0));
        float signedDistance;
        if (outside.x > 0 || outside.y > 0) {
            signedDistance = glm::length(outside);
        } else {
            // Inside, the nearest side gives the depth: at the middle of a 4 by 2 box `in` is (2,
            // 1) and the signed distance -1, so even a zero radius can overlap.
            glm::vec2 in = glm::min(center - lo, hi - center);
            signedDistance = -std::min(in.x, in.y);
        }
        return radius - signedDistance > Tol;
    }
};

// The tolerance works the other way here than in the area tests: it widens the box, so a point
// exactly on the border counts as inside.
bool ContainsWithTolerance(const Bounds& b, glm::vec2 p) {
    return p.x >= b.Min.x - Tol && p.x <= b.Max.x + Tol && p.y >= b.Min.y - Tol && p.y <= b.Max.y + Tol;
}

template <class Shape>
int Collect(const Shape& shape, const ContactFilter& filter, const BoxCollider2D* exclude,
            std::span<BoxCollider2D*> results) {
    int count = 0;
    // The visitor writes before it checks for room, so an empty buffer has to be turned away
    // first.
    if (results.empty()) return 0;
    ForEachCandidate(filter, exclude, [&](BoxCollider2D& c, const Bounds& b) {
        if (!shape.Overlaps(b)) return true;
        results[count++] = &c;
        // Returning false ends the scan once the buffer is full, so the caller gets the first
        // matches in registry order, not the closest ones.
        return static_cast<size_t>(count) < results.size();
    });
    return count;
}

template <class Shape>
BoxCollider2D* Nearest(const Shape& shape, const ContactFilter& filter) {
    BoxCollider2D* best = nullptr;
    float bestZ = 0;
    ForEachCandidate(filter, nullptr, [&](BoxCollider2D& c, const Bounds& b) {
        // The strict comparison leaves the earlier-enabled collider in place when two share a z.
        // The scan has to run to the end, because a lower z may come last.
        if (shape.Overlaps(b) && (!best || b.Min.z < bestZ)) {
            best = &c;
            bestZ = b.Min.z;
        }
        return true;
    });
    return best;
}

AxisBox AreaBetween(glm::vec2 a, glm::vec2 b) { return AxisBox{Physics2D::AreaCenter(a, b), Physics2D::AreaHalf(a, b)}; }

TurnedBox MakeTurnedBox(glm::vec2 center, glm::vec2 size, float angleDegrees) {
    // Quarter turns are what the game uses; exact axes keep them free of sine noise.
    double a = std::fmod(double(angleDegrees), 360.0);
    // fmod keeps the sign of its input, so -90 becomes 270 here; after rounding, the axes are u =
    // (0, -1) and v = (1, 0).
    if (a < 0) a += 360.0;
    double radians = a * 3.14159265358979323846 / 180.0;
    double c = std::cos(radians), s = std::sin(radians);
    if (std::fmod(a, 90.0) == 0.0) {
        c = std::round(c);
        s = std::round(s);
    }
    glm::vec2 u{float(c), float(s)};
    glm::vec2 v{float(-s), float(c)};
    // A negative size gives the same box as its positive counterpart, so the half sizes never turn
    // negative in the overlap sums.
    return TurnedBox{center, glm::abs(size) * 0.5f, u, v};
}

bool CheckRadius(float radius) {
    // Written so that NaN fails the comparison and is reported too; a radius of 0 is accepted.
    if (radius >= 0) return true;
    Log::Error("OverlapCircle: the radius must not be negative (got " + std::to_string(radius) + ")");
    return false;
}

// Where a ray meets a flat box: its plane for a ray crossing it, else (a ray lying in the plane)
// the entry point of the rectangle. Returns the distance, negative on a miss.
float RayDistance(const Bounds& b, glm::vec3 origin, glm::vec3 dir, float maxDistance) {
    const float z = b.Min.z;
    if (std::abs(dir.z) > 1e-7f) {
        // t is a world distance only because the callers normalise dir first. From z -10 along (0,
        // 0, 1), a box at z 5 is met at t = 15.
        float t = (z - origin.z) / dir.z;
        if (t < 0 || t > maxDistance) return -1;
        glm::vec3 p = origin + dir * t;
        return ContainsWithTolerance(b, glm::vec2(p)) ? t : -1;
    }
    if (std::abs(origin.z - z) > Tol) return -1;
    // The widened box decides the hit; the true border gives the distance where the ray enters.
    float enter = 0, leave = maxDistance, enterBorder = 0;
    for (int axis = 0; axis < 2; ++axis) {
        float lo = b.Min[axis], hi = b.Max[axis];
        // A ray parallel to this axis's sides never crosses them, so its origin must already lie
        // between them; this also avoids dividing by zero.
        if (dir[axis] == 0) {
            if (origin[axis] < lo - Tol || origin[axis] > hi + Tol) return -1;
            continue;
        }
        float t0 = (lo - Tol - origin[axis]) / dir[axis], t1 = (hi + Tol - origin[axis]) / dir[axis];
        float border = (dir[axis] > 0 ? lo : hi) - origin[axis];
        // A ray running in the negative direction meets the high side first, so the two crossings
        // are put in order.
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        enterBorder = std::max(enterBorder, border / dir[axis]);
        if (enter > leave) return -1;
    }
    // For a box spanning x 2..4 and a ray from x 0 along +x, the border gives 2. Starting inside
    // at x 3 the border lies behind, so the distance is 0. The clamp keeps the answer within
    // maxDistance when the ray ends in the tolerance strip just short of the border.
    return std::clamp(enterBorder, enter, leave);
}

bool NormaliseRay(glm::vec3& direction, const char* query) {
    float length = glm::length(direction);
    if (length > 0 && std::isfinite(length)) {
        // Changes the caller's vector in place, so maxDistance and hit distances are in world
        // units however long the given direction was.
        direction /= length;
        return true;
    }
    Log::Error(std::string(query) + ": the ray direction must be a non-zero finite vector");
    return false;
}

}  // namespace

bool Physics2D::IsCandidate(const BoxCollider2D& collider, const ContactFilter& filter) {
    const Scene* scene = Scene::Active();
    return scene && IsCandidateIn(collider, scene, filter);
}

int Physics2D::OverlapCollider(const BoxCollider2D& collider, const ContactFilter& filter,
                               std::span<BoxCollider2D*> results) {
    Bounds b = collider.GetBounds();
    // The query region is the collider's axis-aligned world box, so a turned collider also finds
    // neighbours that touch only the corners of that box. Passing the collider as `exclude` keeps
    // it from finding itself.
    return Collect(AxisBox{glm::vec2(b.Center()), glm::vec2(b.Extents())}, filter, &collider, results);
}

BoxCollider2D* Physics2D::OverlapArea(glm::vec2 pointA, glm::vec2 pointB, const ContactFilter& filter) {
    return Nearest(AreaBetween(pointA, pointB), filter);
}

int Physics2D::OverlapArea(glm::vec2 pointA, glm::vec2 pointB, const ContactFilter& filter,
                           std::span<BoxCollider2D*> results) {
    return Collect(AreaBetween(pointA, pointB), filter, nullptr, results);
}

BoxCollider2D* Physics2D::OverlapBox(glm::vec2 center, glm::vec2 size, float angleDegrees,
                                     const ContactFilter& filter) {
    return Nearest(MakeTurnedBox(center, size, angleDegrees), filter);
}

int Physics2D::OverlapBox(glm::vec2 center, glm::vec2 size, float angleDegrees, const ContactFilter& filter,
                          std::span<BoxCollider2D*> results) {
    return Collect(MakeTurnedBox(center, size, angleDegrees), filter, nullptr, results);
}

BoxCollider2D* Physics2D::OverlapCircle(glm::vec2 center, float radius, const ContactFilter& filter) {
    if (!CheckRadius(radius)) return nullptr;
    return Nearest(Circle{center, radius}, filter);
}

int Physics2D::OverlapCircle(glm::vec2 center, float radius, const ContactFilter& filter,
                             std::span<BoxCollider2D*> results) {
    if (!CheckRadius(radius)) return 0;
    return Collect(Circle{center, radius}, filter, nullptr, results);
}

BoxCollider2D* Physics2D::OverlapPoint(glm::vec2 point, const ContactFilter& filter) {
    struct Point {
        glm::vec2 p;
        bool Overlaps(const Bounds& b) const { return ContainsWithTolerance(b, p); }
    };
    return Nearest(Point{point}, filter);
}

RaycastHit2D Physics2D::GetRayIntersection(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                           const ContactFilter& filter) {
    RaycastHit2D hit;
    // The negated comparison turns away a NaN distance as well as a negative one, while infinity
    // is allowed. The default hit stands for a miss.
    if (!NormaliseRay(direction, "GetRayIntersection") || !(maxDistance >= 0)) return hit;
    ForEachCandidate(filter, nullptr, [&](BoxCollider2D& c, const Bounds& b) {
        float t = RayDistance(b, origin, direction, maxDistance);
        // Only a strictly smaller distance replaces the hit, so ties go to the collider enabled
        // first.
        if (t >= 0 && (!hit || t < hit.Distance)) hit = RaycastHit2D{&c, origin + direction * t, t};
        return true;
    });
    return hit;
}

int Physics2D::GetRayIntersectionAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                     const ContactFilter& filter, std::span<RaycastHit2D> results) {
    if (results.empty() || !NormaliseRay(direction, "GetRayIntersectionAll") || !(maxDistance >= 0)) return 0;
    const size_t capacity = results.size();
    size_t count = 0;
    ForEachCandidate(filter, nullptr, [&](BoxCollider2D& c, const Bounds& b) {
        float t = RayDistance(b, origin, direction, maxDistance);
        if (t < 0) return true;
        // A full buffer does not end the scan, since a later collider may be closer. With room for
        // two and hits at 1 and 4, a new hit at 2 overwrites the 4, while one at 4 or beyond is
        // dropped.
        if (count == capacity && t >= results[count - 1].Distance) return true;
        // Insert after every hit at the same distance so ties keep enabled order.
        size_t at = count == capacity ? count - 1 : count++;
        while (at > 0 && results[at - 1].Distance > t) {
            results[at] = results[at - 1];
            --at;
        }
        results[at] = RaycastHit2D{&c, origin + direction * t, t};
        return true;
    });
    return static_cast<int>(count);
}

}  // namespace Platform
