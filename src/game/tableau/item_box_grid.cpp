#include "game/tableau/item_box_grid.h"

#include "game/tableau/card_factory.h"
#include "game/tableau/item.h"
#include "platform/scene/game_object.h"
#include "platform/physics2d/box_collider_2d.h"

namespace Bagwright {

namespace {

size_t Spread(const void* p, int bits) {
    return static_cast<size_t>((reinterpret_cast<uintptr_t>(p) * 0x9E3779B97F4A7C15ull) >> (64 - bits));
}

}  // namespace

void ItemBoxGrid::Build(Platform::LayerMask layers, std::span<Item* const> known) {
    // Items sit on a lattice of cells, so a cell-sized bucket holds a box or two.
    boxes.Build(Platform::ContactFilter(layers), CardFactory::cellUnitSize);
    IndexKnown(known);
    owners.resize(boxes.Size());
    for (uint32_t i = 0; i < boxes.Size(); ++i) {
        // What an overlap query's caller finds on a box's object: its first Item. The factory
        // makes each item its object's first component, so a known item there is the answer
        // without asking every component for its type.
        const Platform::GameObject& object = boxes.ColliderAt(i).GetGameObject();
        const auto& components = object.Components();
        Item* first = components.empty() ? nullptr : FindKnown(components.front().get());
        owners[i] = first && !first->IsDestroyPending() ? first : object.GetComponent<Item>();
    }
}

void ItemBoxGrid::IndexKnown(std::span<Item* const> known) {
    knownBits = 4;
    while ((size_t{1} << knownBits) < 2 * known.size()) ++knownBits;
    knownItems.assign(size_t{1} << knownBits, nullptr);
    const size_t mask = knownItems.size() - 1;
    for (Item* item : known) {
        if (!item) continue;
        const Platform::Component* key = item;
        size_t at = Spread(key, knownBits);
        while (knownItems[at] && knownItems[at] != item) at = (at + 1) & mask;
        knownItems[at] = item;
    }
}

Item* ItemBoxGrid::FindKnown(const Platform::Component* component) const {
    const size_t mask = knownItems.size() - 1;
    for (size_t at = Spread(component, knownBits);; at = (at + 1) & mask) {
        Item* item = knownItems[at];
        if (!item) return nullptr;
        if (static_cast<const Platform::Component*>(item) == component) return item;
    }
}

}  // namespace Bagwright
