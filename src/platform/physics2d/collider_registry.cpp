#include "platform/physics2d/collider_registry.h"

#include <algorithm>

namespace Platform {
namespace {

std::vector<BoxCollider2D*>& List() {
    thread_local std::vector<BoxCollider2D*> list = [] {
        std::vector<BoxCollider2D*> l;
        // A tableau holds a few hundred boxes; growing past this is rare and off the query path.
        l.reserve(512);
        return l;
    }();
    return list;
}

}  // namespace

const std::vector<BoxCollider2D*>& ColliderRegistry::Colliders() { return List(); }

void ColliderRegistry::Add(BoxCollider2D& collider) { List().push_back(&collider); }

void ColliderRegistry::Remove(BoxCollider2D& collider) {
    // Erase rather than swap with the last: results must keep a stable, reproducible order.
    auto& list = List();
    auto it = std::find(list.begin(), list.end(), &collider);
    if (it != list.end()) list.erase(it);
}

}  // namespace Platform
