// TableauNeighbours: a player's visible items and the neighbours of each, read from the
// tableau once per score update. The neighbour query is the costly part of scoring, and the
// pairs, the junk rules and the void rune all ask it of the same items.
#pragma once

#include <cstddef>
#include <vector>

#include "game/data/player.h"

namespace Bagwright {

class Item;

class TableauNeighbours {
public:
    /// Reads the player's inventory (as the tableau's items, in order) and asks each item for
    /// its neighbours. Reusing one object keeps its lists' storage.
    void Read(const Data::Player& player);

    /// The inventory's items, in inventory order.
    const std::vector<Item*>& Items() const { return items; }
    /// The neighbours of the inventory's `index`th item, as Item::GetAdjacentItems gives them.
    const std::vector<Item*>& Of(size_t index) const { return neighbours[index]; }

private:
    std::vector<Item*> items;
    std::vector<std::vector<Item*>> neighbours;
};

}  // namespace Bagwright
