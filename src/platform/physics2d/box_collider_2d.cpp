/*
 * Keeps a box collider listed in ColliderRegistry while it is enabled, and gives the 2D queries
 * its rectangle as a world box. The `registered` flag ties OnEnable, OnDisable and the destructor
 * together, so one enable means one listing. GetBounds reuses its last answer through mutable
 * fields, so even a const call may write to the object.
 */
#include "platform/physics2d/box_collider_2d.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/scene/game_object.h"
#include "platform/log/log.h"
#include "platform/physics2d/collider_registry.h"
#include "platform/physics2d/layer_mask.h"
#include "platform/scene/transform.h"

namespace Platform {

BoxCollider2D::~BoxCollider2D() {
    // The scene disables a live component before freeing it; this covers any other path.
    if (registered) ColliderRegistry::Remove(*this);
}

void BoxCollider2D::SetLayer(int index) {
    if (index < 0 || index >= LayerMask::MaxLayers) {
        Log::Error("Box collider on \"" + GetGameObject().GetName() + "\": physics layer " + std::to_string(index) +
                       " is outside 0..31; it stays on layer " + std::to_string(layer),
                   this);
        return;
    }
    layer = index;
}

void BoxCollider2D::SetLayer(std::string_view name) {
    int index = LayerMask::NameToLayer(name);
    // NameToLayer gives -1 or an index inside the table, so a found index needs no second range
    // check.
    if (index < 0) {
        Log::Error("Box collider on \"" + GetGameObject().GetName() + "\": no physics layer is named \"" +
                       std::string(name) + "\"; it stays on layer " + std::to_string(layer),
                   this);
        return;
    }
    layer = index;
}

namespace {
// Bit for bit, so the kept bounds are only reused for exactly the inputs they came from.
bool Same(glm::vec2 a, glm::vec2 b) { return std::memcmp(&a, &b, sizeof a) == 0; }
}  // namespace

Bounds BoxCollider2D::GetBounds() const {
    const Transform& transform = GetTransform();
    // Read the matrix before the version: the starting cachedVersion of 0 is ruled out as a real
    // version only after that read, which makes the first call compute.
    const glm::mat4& toWorld = transform.LocalToWorld();
    if (cachedVersion != transform.WorldVersion() || !Same(cachedOffset, Offset) || !Same(cachedSize, Size)) {
        cachedBounds = ComputeBounds(toWorld);
        cachedVersion = transform.WorldVersion();
        cachedOffset = Offset;
        cachedSize = Size;
    }
    return cachedBounds;
}

Bounds BoxCollider2D::ComputeBounds(const glm::mat4& toWorld) const {
    // With Offset (1, 0) and Size (2, 4), the corners span x 0..2 and y -2..2; a quarter turn
    // about the origin makes that x -2..2 and y 0..2.
    const glm::vec2 half = Size * 0.5f;
    const glm::vec2 corners[4] = {Offset + glm::vec2(-half.x, -half.y), Offset + glm::vec2(half.x, -half.y),
                                  Offset + glm::vec2(half.x, half.y), Offset + glm::vec2(-half.x, half.y)};
    glm::vec2 lo(0), hi(0);
    for (int i = 0; i < 4; ++i) {
        glm::vec2 p(toWorld * glm::vec4(corners[i], 0, 1));
        // The first corner seeds both limits; starting from zero would stretch the box to the
        // world origin.
        lo = i == 0 ? p : glm::min(lo, p);
        hi = i == 0 ? p : glm::max(hi, p);
    }
    const float z = toWorld[3].z;
    return Bounds{glm::vec3(lo, z), glm::vec3(hi, z)};
}

bool BoxCollider2D::IsQueryable() const {
    return IsActiveAndEnabled() && !IsDestroyPending() && !GetGameObject().IsDestroyPending();
}

void BoxCollider2D::OnEnable() {
    // Add does not look for duplicates, and a collider listed twice would be reported twice.
    if (registered) return;
    ColliderRegistry::Add(*this);
    registered = true;
}

void BoxCollider2D::OnDisable() {
    if (!registered) return;
    ColliderRegistry::Remove(*this);
    registered = false;
}

}  // namespace Platform
