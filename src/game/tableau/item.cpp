#include "game/tableau/item.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include <glm/common.hpp>

#include "game/tableau/box_containment.h"
#include "game/tableau/card.h"
#include "game/tableau/card_factory.h"
#include "game/tableau/item_box_grid.h"
#include "game/tableau/unit_picture.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/log/log.h"
#include "platform/physics2d/collider_registry.h"
#include "platform/physics2d/physics_2d.h"
#include "platform/scene/transform.h"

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

// Neighbours are item boxes, which the factory lays on one layer: asking that layer alone
// finds the same items without looking at every card face under them.
Platform::ContactFilter LayerOf(const Platform::BoxCollider2D& box) {
    return Platform::ContactFilter(Platform::LayerMask::FromLayer(box.Layer()));
}

// The two places a neighbour query can ask. Each reads a box's bounds, and reports the boxes
// overlapping the box stretched up and down, then those overlapping it stretched left and
// right, on the box's own layer, as the items they belong to (null for a box of something
// else), each query's in the order the scene's query reports them. Each returns the two
// queries' counts.
struct SceneBoxes {
    Platform::Bounds BoundsOf(const Platform::BoxCollider2D& box) const { return box.GetBounds(); }
    template <class Visit>
    std::pair<int, int> Around(const Platform::BoxCollider2D& box, const Platform::Bounds& b, glm::vec2 reach,
                               Visit visit) const {
        const glm::vec2 min(b.Min), max(b.Max);
        const glm::vec2 vertical(0, reach.y), horizontal(reach.x, 0);
        return {Ask(box, min - vertical, max + vertical, visit), Ask(box, min - horizontal, max + horizontal, visit)};
    }
    template <class Visit>
    int Ask(const Platform::BoxCollider2D& box, glm::vec2 from, glm::vec2 to, Visit visit) const {
        Buffer results;
        const int count = Platform::Physics2D::OverlapArea(from, to, LayerOf(box), results);
        for (int i = 0; i < count; ++i) visit(results[static_cast<size_t>(i)]->GetComponent<Item>());
        return count;
    }
};

// The same two queries, asked of the grid.
struct GridBoxes {
    const ItemBoxGrid& grid;
    // The box's bounds are kept on it, and the grid holds the very same.
    Platform::Bounds BoundsOf(const Platform::BoxCollider2D& box) const { return box.GetBounds(); }
    template <class Visit>
    std::pair<int, int> Around(const Platform::BoxCollider2D& box, const Platform::Bounds& b, glm::vec2 reach,
                               Visit visit) const {
        if (!grid.Boxes().Covers(box.Layer())) return SceneBoxes{}.Around(box, b, reach, visit);
        const glm::vec2 min(b.Min), max(b.Max);
        const glm::vec2 vertical(0, reach.y), horizontal(reach.x, 0);
        return {Ask(box, min - vertical, max + vertical, visit), Ask(box, min - horizontal, max + horizontal, visit)};
    }
    template <class Visit>
    int Ask(const Platform::BoxCollider2D& box, glm::vec2 from, glm::vec2 to, Visit visit) const {
        std::array<uint32_t, Item::OverlapCapacity> results;
        const int count = grid.Boxes().OverlapArea(from, to, LayerOf(box), results);
        for (int i = 0; i < count; ++i) visit(grid.OwnerOf(results[static_cast<size_t>(i)]));
        return count;
    }
};

// The adjacency rule, whichever place answers the overlaps: each box stretched half a cell up
// and down, then left and right, reaches the boxes of the next cells straight across but never
// a diagonal one; every other item found is appended once.
template <class Boxes>
void AppendAdjacent(const Item& self, const Boxes& boxes, std::vector<Item*>& out) {
    const size_t first = out.size();
    const float reach = 0.5f * CardFactory::cellUnitSize;
    auto add = [&](Item* other) {
        if (!other || other == &self) return;
        if (std::find(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(), other) == out.end())
            out.push_back(other);
    };
    for (const auto& ref : self.Colliders()) {
        const Platform::BoxCollider2D* box = ref.Get();
        if (!box) continue;
        const auto [up, across] = boxes.Around(*box, boxes.BoundsOf(*box), glm::vec2(reach), add);
        WarnIfFull(up, self, "adjacency");
        WarnIfFull(across, self, "adjacency");
    }
}

constexpr float RayOriginZ = BoxContainment::LookFromZ;
constexpr float CornerInset = BoxContainment::CornerInset;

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
    std::vector<Platform::BoxCollider2D*> everyBox;
    for (const auto& ref : colliders) {
        const Platform::BoxCollider2D* box = ref.Get();
        if (!box) continue;
        int count = Platform::Physics2D::OverlapCollider(*box, Platform::ContactFilter::NoFilter(), results);
        std::span<Platform::BoxCollider2D* const> found(results.data(), static_cast<size_t>(count));
        // On a stack of cards the buffer fills with the boxes laid first, buried lowest, and
        // the card on top would go unseen: its items would stay in play under it. Ask again
        // with room for every box.
        if (count == static_cast<int>(results.size())) {
            everyBox.resize(Platform::ColliderRegistry::Colliders().size());
            count = Platform::Physics2D::OverlapCollider(*box, Platform::ContactFilter::NoFilter(), everyBox);
            found = std::span<Platform::BoxCollider2D* const>(everyBox.data(), static_cast<size_t>(count));
        }
        for (const Platform::BoxCollider2D* other : found) {
            if (other->GetTransform().Position().z < ownZ) return true;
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
    AppendAdjacent(*this, SceneBoxes{}, adjacent);
    return adjacent;
}

void Item::GetAdjacentItems(const ItemBoxGrid& grid, std::vector<Item*>& out) const {
    AppendAdjacent(*this, GridBoxes{grid}, out);
}

void Item::Deactivate() { GetGameObject().SetActive(false); }

void Item::ShowAs(const Data::Item& record) {
    if (auto* renderer = GetGameObject().GetComponentInChildren<Platform::SpriteRenderer>(true)) {
        renderer->SetSprite(MakeUnitPicture(record.Image()).sprite);
        Platform::Transform& t = renderer->GetTransform();
        t.SetLocalScale({1, 1, 1});
        const glm::vec3 size = renderer->GetBounds().Size();
        const float longer = std::max(size.x, size.y);
        // A picture that draws nothing has no size to fit: it keeps the plain scale.
        if (longer > 0) t.SetLocalScale(glm::vec3(1) / longer);
    }
    SetData(record);
}

Card* Item::GetCard() const { return GetGameObject().GetComponentInParent<Card>(true); }

}  // namespace Bagwright
