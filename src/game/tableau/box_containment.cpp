/*
 * Rests both tests on one: a point against axis-aligned bounds, with depth left out and a small
 * tolerance at the border. The collider overloads only fetch the bounds.
 */
#include "game/tableau/box_containment.h"

namespace Bagwright {

bool BoxContainment::ContainsOrTouchesPoint(const Platform::BoxCollider2D& box, glm::vec3 point) {
    return ContainsOrTouchesPoint(box.GetBounds(), point);
}

bool BoxContainment::ContainsOrTouchesPoint(const Platform::Bounds& bounds, glm::vec3 point) {
    // Flat boxes: the point takes the box's own depth so only x and y decide.
    point.z = bounds.Center().z;
    if (bounds.Contains(point)) return true;
    return bounds.SqrDistance(point) < BorderTolerance;
}

bool BoxContainment::IsFullyContainedBy(const Platform::BoxCollider2D& box, const Platform::BoxCollider2D& other) {
    return IsFullyContainedBy(box.GetBounds(), other.GetBounds());
}

bool BoxContainment::IsFullyContainedBy(const Platform::Bounds& box, const Platform::Bounds& other) {
    const glm::vec3 min = box.Min;
    const glm::vec3 max = box.Max;
    // The zero depth is never used, as the point test puts in `other`'s own. Both rectangles are
    // axis-aligned, so four corners inside mean the whole box is inside.
    const glm::vec3 corners[4] = {
        {max.x, max.y, 0}, {min.x, max.y, 0}, {max.x, min.y, 0}, {min.x, min.y, 0}};
    for (const glm::vec3& corner : corners) {
        if (!ContainsOrTouchesPoint(other, corner)) return false;
    }
    return true;
}

}  // namespace Bagwright
