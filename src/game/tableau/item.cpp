#include "game/tableau/item.h"

#include <algorithm>
#include <array>
#include <span>

#include <glm/common.hpp>

#include "game/tableau/card.h"
#include "game/tableau/card_factory.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/physics2d/physics_2d.h"
#include "platform/transform.h"

namespace Bagwright {

namespace {

using Buffer = std::array<Platform::BoxCollider2D*, Item::OverlapCapacity>;

void WarnIfFull(int count, const Item& item, const char* query) {
    if (count < static_cast<int>(Item::OverlapCapacity)) return;
    Platform::Log::Warning("Item \"" + item.GetName() + "\": the " + query + " query found " +
                               std::to_string(Item::OverlapCapacity) +
                               " boxes or more; boxes beyond that were not seen",
                           &item);
}

// Where a ray along the view axis starts; boxes nearer the viewer than this are not seen.
constexpr float RayOriginZ = -10.0f;
// How far each test point lies from its corner towards the box's centre.
constexpr float CornerInset = 0.2f;

}  // namespace

void Item::OnFirstFrame() { GatherColliders(); }

void Item::GatherColliders() {
    colliders.clear();
    std::vector<Platform::BoxCollider2D*> found;
    GetGameObject().GetComponents<Platform::BoxCollider2D>(found);
    for (Platform::BoxCollider2D* c : found) colliders.emplace_back(c);
}

bool Item::IsCovered() const {
    const float ownZ = GetTransform().Position().z;
    Buffer results{};
    for (const auto& ref : colliders) {
        const Platform::BoxCollider2D* box = ref.Get();
        if (!box) continue;
        const int count = Platform::Physics2D::OverlapCollider(*box, Platform::ContactFilter::NoFilter(), results);
        WarnIfFull(count, *this, "covering");
        for (int i = 0; i < count; ++i) {
            if (results[static_cast<size_t>(i)]->GetTransform().Position().z < ownZ) return true;
        }
    }
    return false;
}

bool Item::IsFullyCovered() const {
    size_t hidden = 0;
    size_t boxes = 0;
    for (const auto& ref : colliders) {
        const Platform::BoxCollider2D* box = ref.Get();
        if (!box) continue;
        ++boxes;
        const Platform::Bounds b = box->GetBounds();
        const glm::vec3 centre = b.Center();
        const glm::vec3 corners[4] = {
            {b.Max.x, b.Max.y, 0}, {b.Min.x, b.Max.y, 0}, {b.Max.x, b.Min.y, 0}, {b.Min.x, b.Min.y, 0}};
        bool all = true;
        for (const glm::vec3& corner : corners) {
            const glm::vec2 p = glm::mix(glm::vec2(corner), glm::vec2(centre), CornerInset);
            const Platform::RaycastHit2D hit =
                Platform::Physics2D::GetRayIntersection(glm::vec3(p, RayOriginZ), glm::vec3(0, 0, 1));
            if (!hit || hit.Collider == box) {
                all = false;
                break;
            }
        }
        if (all) ++hidden;
    }
    return hidden == boxes;
}

std::vector<Item*> Item::GetAdjacentItems() const {
    std::vector<Item*> adjacent;
    // One list per call: room for the neighbours of a large item up front.
    adjacent.reserve(8);
    const float reach = 0.5f * CardFactory::cellUnitSize;
    const glm::vec2 vertical(0, reach);
    const glm::vec2 horizontal(reach, 0);
    Buffer results{};
    // Neighbours are item boxes, which the factory lays on one layer: asking that layer alone
    // finds the same items without looking at every card face under them.
    Platform::ContactFilter filter;
    auto collect = [&](glm::vec2 from, glm::vec2 to) {
        const int count = Platform::Physics2D::OverlapArea(from, to, filter, results);
        WarnIfFull(count, *this, "adjacency");
        for (int i = 0; i < count; ++i) {
            Item* other = results[static_cast<size_t>(i)]->GetComponent<Item>();
            if (!other || other == this) continue;
            if (std::find(adjacent.begin(), adjacent.end(), other) == adjacent.end()) adjacent.push_back(other);
        }
    };
    for (const auto& ref : colliders) {
        const Platform::BoxCollider2D* box = ref.Get();
        if (!box) continue;
        filter = Platform::ContactFilter(Platform::LayerMask::FromLayer(box->Layer()));
        const Platform::Bounds b = box->GetBounds();
        const glm::vec2 min(b.Min), max(b.Max);
        collect(min - vertical, max + vertical);
        collect(min - horizontal, max + horizontal);
    }
    return adjacent;
}

void Item::Deactivate() { GetGameObject().SetActive(false); }

Card* Item::GetCard() const { return GetGameObject().GetComponentInParent<Card>(true); }

}  // namespace Bagwright
