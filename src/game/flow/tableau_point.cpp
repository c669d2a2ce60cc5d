/*
 * Builds score entries and answers which items they belong to. Every constructor ends in the one
 * taking the flag before the list, so the rule for IsAdjacent is applied in one place.
 */
#include "game/flow/tableau_point.h"

#include "game/util/util.h"
#include "game/tableau/item.h"

namespace Bagwright {

namespace {
// Identity by handle: the same test as comparing the objects, without resolving each one.
bool Same(const Platform::Ref<Item>& ref, const Item& item) { return ref.GetHandle() == item.GetHandle(); }
}  // namespace

TableauPoint::TableauPoint(int value, Constants::PointType type, Item& item, bool isAdjacent)
    : TableauPoint(value, type, isAdjacent, ItemList{Platform::Ref<Item>(&item)}) {}

TableauPoint::TableauPoint(int value, Constants::PointType type, ItemList items)
    : TableauPoint(value, type, false, std::move(items)) {}

TableauPoint::TableauPoint(int value, Constants::PointType type, ItemList items, bool isAdjacent)
    : TableauPoint(value, type, isAdjacent, std::move(items)) {}

// The flag is worked out once, from the type given here; assigning Type later does not change it.
TableauPoint::TableauPoint(int value, Constants::PointType type, bool isAdjacent, ItemList items)
    : Value(value),
      Type(type),
      Items(std::move(items)),
      IsAdjacent(isAdjacent || type == Constants::PointType::Adjacent) {}

std::string TableauPoint::GetDisplayText() const { return Util::ToStringWithSign(Value); }

// False for a pair or group even when `item` is in it; Contains covers that case. Testing the size
// first keeps front() off an empty list.
bool TableauPoint::IsSingle(const Item& item) const { return Items.size() == 1 && Same(Items.front(), item); }

bool TableauPoint::Contains(const Item& item) const {
    for (const auto& ref : Items) {
        if (Same(ref, item)) return true;
    }
    return false;
}

}  // namespace Bagwright
