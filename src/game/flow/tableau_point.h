// TableauPoint: one scored entry of a player's tableau: its points, their kind, and the item,
// pair or group of items it belongs to, so the scoring screen can show it beside them.
#pragma once

#include <string>
#include <vector>

#include "game/data/constants.h"
#include "game/data/point_kinds.h"
#include "platform/scene/ref.h"

namespace Bagwright {

class Item;

class TableauPoint {
public:
    using ItemList = std::vector<Platform::Ref<Item>>;

    TableauPoint(int value, Constants::PointType type, Item& item, bool isAdjacent);
    TableauPoint(int value, Constants::PointType type, ItemList items);
    TableauPoint(int value, Constants::PointType type, ItemList items, bool isAdjacent);
    TableauPoint(int value, Constants::PointType type, bool isAdjacent, ItemList items);

    /// The points, in the signed format: "+2", "-1", "0".
    std::string GetDisplayText() const;

    /// Whether the entry belongs to exactly the one item `item`.
    bool IsSingle(const Item& item) const;
    /// Whether `item` is among the entry's items.
    bool Contains(const Item& item) const;

    int Value;
    Constants::PointType Type;
    ItemList Items;
    /// Shown once at the middle of its items rather than once per item: every Adjacent entry,
    /// and any entry made with the flag set.
    bool IsAdjacent;
};

}  // namespace Bagwright
