// The flat list of live box colliders that the 2D queries scan. Colliders add themselves when
// enabled on an active object and leave when disabled or destroyed, so a query never walks the
// scene and never meets a freed collider.
#pragma once

#include <vector>

namespace Platform {

class BoxCollider2D;

class ColliderRegistry {
public:
    /// In the order they were enabled; queries report in this order.
    static const std::vector<BoxCollider2D*>& Colliders();

private:
    friend class BoxCollider2D;
    static void Add(BoxCollider2D& collider);
    static void Remove(BoxCollider2D& collider);
};

}  // namespace Platform
