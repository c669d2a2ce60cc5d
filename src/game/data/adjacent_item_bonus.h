// AdjacentItemBonus: points a squire adds to a pair of neighbouring items. Each side is either
// a particular item or, when no item is set, any item of a type.
#pragma once

#include "game/data/constants.h"
#include "game/data/item.h"
#include "platform/scene/ref.h"

namespace Bagwright::Data {

class AdjacentItemBonus {
public:
    struct Fields {
        Platform::Ref<const Item> Item1;
        Constants::ItemType Type1 = Constants::ItemType::None;
        Platform::Ref<const Item> Item2;
        Constants::ItemType Type2 = Constants::ItemType::None;
        int Bonus = 0;
    };

    AdjacentItemBonus() = default;
    explicit AdjacentItemBonus(Fields fields) : fields(std::move(fields)) {}

    const Item* Item1() const { return fields.Item1.Get(); }
    const Item* Item2() const { return fields.Item2.Get(); }
    /// The type of the first item when it is set, else the authored type (likewise Type2).
    Constants::ItemType Type1() const { return Item1() ? Item1()->Type() : fields.Type1; }
    Constants::ItemType Type2() const { return Item2() ? Item2()->Type() : fields.Type2; }
    int Bonus() const { return fields.Bonus; }

    /// Whether the unordered pair (a, b) earns this bonus.
    bool Matches(const Item& a, const Item& b) const;

private:
    static bool SideMatches(const Item* sideItem, Constants::ItemType sideType, const Item& record);

    Fields fields;
};

}  // namespace Bagwright::Data
