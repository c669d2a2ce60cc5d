// What the rules need of the tableau's in-play items and cards. The player's inventory holds
// in-play items through these, so requirements, counts and covering work on any tableau.
#pragma once

#include <vector>

#include "game/data/item.h"

namespace Bagwright {

class IInventoryItem {
public:
    virtual ~IInventoryItem() = default;
    /// The item's record, read afresh on every call (a rune may change it before scoring).
    virtual const Data::Item& Data() const = 0;
    /// Whether a card lies over any of its cells.
    virtual bool IsCovered() const = 0;
    /// Takes a covered item out of play for good: no longer drawn, no longer found by overlap
    /// queries.
    virtual void Deactivate() = 0;
};

class IInventoryCard {
public:
    virtual ~IInventoryCard() = default;
    /// The card's in-play items, in the card's item order. Valid only during the call's
    /// statement; the inventory keeps references, not these pointers.
    virtual std::vector<IInventoryItem*> InventoryItems() const = 0;
};

}  // namespace Bagwright
