// TableauNeighbours: a player's visible items and the neighbours of each, read from the
// tableau once per score update. The neighbour query is the costly part of scoring, and the
// pairs, the junk rules and the void rune all ask it of the same items; the tableau holds
// still meanwhile, so one grid of its item boxes answers every item.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "game/data/item.h"
#include "game/data/player.h"
#include "platform/scene/handle.h"
#include "game/tableau/item_box_grid.h"

namespace Bagwright {

class Item;

class TableauNeighbours {
public:
    /// Reads the player's inventory (as the tableau's items, in order) and the neighbours of
    /// each. Reusing one object keeps its storage, so a tableau that has not grown is read
    /// without allocating.
    void Read(const Data::Player& player);

    /// The inventory's items, in inventory order.
    const std::vector<Item*>& Items() const { return items; }
    static constexpr size_t NotInInventory = SIZE_MAX;
    /// Where `item` first comes in the inventory, or NotInInventory.
    size_t PositionOf(const Item* item) const;

    /// The record of the inventory's `index`th item, as it was read.
    const Data::Item& RecordOf(size_t index) const { return *records[index]; }
    /// The neighbours of the inventory's `index`th item, as Item::GetAdjacentItems gives them.
    std::span<Item* const> Of(size_t index) const {
        return std::span<Item* const>(neighbours).subspan(starts[index], starts[index + 1] - starts[index]);
    }
    /// Their records, in the same order.
    std::span<const Data::Item* const> RecordsOf(size_t index) const {
        return std::span<const Data::Item* const>(neighbourRecords).subspan(starts[index], starts[index + 1] - starts[index]);
    }
    /// Their PositionOf, in the same order.
    std::span<const size_t> PositionsOf(size_t index) const {
        return std::span<const size_t>(neighbourPositions).subspan(starts[index], starts[index + 1] - starts[index]);
    }

private:
    /// The inventory's tableau items, in order; see Read.
    void ReadItems(const Data::Player& player);
    void IndexPositions();

    // The last read's inventory entries by handle, with the tableau item each is (or null).
    // The inventory keeps its order from one update to the next, so most entries are found
    // here again without asking each for its type.
    std::vector<std::pair<Platform::Handle, Item*>> seen;
    std::vector<std::pair<Platform::Handle, Item*>> seenNow;

    std::vector<Item*> items;
    // Open addressing from an item to its first inventory position; empty places hold null.
    std::vector<std::pair<const Item*, size_t>> positions;
    int positionBits = 0;
    ItemBoxGrid grid;
    // Records read once per update: each lookup through a reference checks it is alive.
    std::vector<const Data::Item*> records;
    // Every item's neighbours one after another, with their records; item i's begin at
    // starts[i].
    std::vector<Item*> neighbours;
    std::vector<const Data::Item*> neighbourRecords;
    std::vector<size_t> neighbourPositions;
    std::vector<size_t> starts;
};

}  // namespace Bagwright
