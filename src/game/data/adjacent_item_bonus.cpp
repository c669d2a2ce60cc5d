// Matching a pair of item records against the two sides of a bonus.
#include "game/data/adjacent_item_bonus.h"

namespace Bagwright::Data {

bool AdjacentItemBonus::SideMatches(const Item* sideItem, Constants::ItemType sideType, const Item& record) {
    // A side with an item ignores its type; a side without one and type None matches only
    // items typed None.
    if (sideItem) return sideItem == &record;
    return record.Type() == sideType;
}

bool AdjacentItemBonus::Matches(const Item& a, const Item& b) const {
    const Item* one = fields.Item1.Get();
    const Item* two = fields.Item2.Get();
    return (SideMatches(one, fields.Type1, a) && SideMatches(two, fields.Type2, b)) ||
           (SideMatches(one, fields.Type1, b) && SideMatches(two, fields.Type2, a));
}

}  // namespace Bagwright::Data
