#include "game/flow/tableau_neighbours.h"

#include <algorithm>

#include "game/flow/player_score.h"
#include "game/tableau/item.h"
#include "platform/physics2d/box_collider_2d.h"

namespace Bagwright {

namespace {

size_t Spread(const Item* item, int bits) {
    return static_cast<size_t>((reinterpret_cast<uintptr_t>(item) * 0x9E3779B97F4A7C15ull) >> (64 - bits));
}

}  // namespace

void TableauNeighbours::Read(const Data::Player& player) {
    ReadItems(player);
    IndexPositions();
    // The grid takes in the layers the items' own boxes lie on: those their queries ask.
    Platform::LayerMask layers;
    for (const Item* item : items) {
        for (const auto& ref : item->Colliders()) {
            if (const Platform::BoxCollider2D* box = ref.Get()) layers |= Platform::LayerMask::FromLayer(box->Layer());
        }
    }
    grid.Build(layers, items);
    records.clear();
    neighbours.clear();
    starts.clear();
    starts.push_back(0);
    for (const Item* item : items) {
        records.push_back(&item->Data());
        item->GetAdjacentItems(grid, neighbours);
        starts.push_back(neighbours.size());
    }
    neighbourRecords.clear();
    neighbourPositions.clear();
    for (const Item* neighbour : neighbours) {
        const size_t position = PositionOf(neighbour);
        neighbourPositions.push_back(position);
        neighbourRecords.push_back(position == NotInInventory ? &neighbour->Data() : records[position]);
    }
}

void TableauNeighbours::ReadItems(const Data::Player& player) {
    // How far ahead an entry is looked for among the last read's: covered items leave and a
    // card's items join at the end, so entries found again are seldom far off.
    constexpr size_t Lookahead = 16;
    items.clear();
    seenNow.clear();
    size_t next = 0;
    for (const auto& ref : player.Items()) {
        IInventoryItem* entry = ref.Get();
        if (!entry) continue;
        const Platform::Handle handle = ref.GetHandle();
        Item* item = nullptr;
        size_t at = next;
        const size_t end = std::min(seen.size(), next + Lookahead);
        while (at < end && seen[at].first != handle) ++at;
        if (at < end) {
            // The same live object as before, so the same answer to its type.
            item = seen[at].second;
            next = at + 1;
        } else {
            item = dynamic_cast<Item*>(entry);
        }
        seenNow.emplace_back(handle, item);
        if (item) items.push_back(item);
    }
    seen.swap(seenNow);
}

void TableauNeighbours::IndexPositions() {
    positionBits = 4;
    while ((size_t{1} << positionBits) < 2 * items.size()) ++positionBits;
    positions.assign(size_t{1} << positionBits, {nullptr, 0});
    const size_t mask = positions.size() - 1;
    for (size_t i = 0; i < items.size(); ++i) {
        size_t at = Spread(items[i], positionBits);
        while (positions[at].first && positions[at].first != items[i]) at = (at + 1) & mask;
        if (!positions[at].first) positions[at] = {items[i], i};
    }
}

size_t TableauNeighbours::PositionOf(const Item* item) const {
    if (!item || positions.empty()) return NotInInventory;
    const size_t mask = positions.size() - 1;
    for (size_t at = Spread(item, positionBits);; at = (at + 1) & mask) {
        if (positions[at].first == item) return positions[at].second;
        if (!positions[at].first) return NotInInventory;
    }
}

}  // namespace Bagwright
