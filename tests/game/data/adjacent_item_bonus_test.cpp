// Which pairs of item records earn an adjacency bonus: particular items, types, either order.
#include <gtest/gtest.h>

#include "game/data/adjacent_item_bonus.h"

namespace {

using namespace Bagwright::Data;
using Bagwright::Constants::ItemType;

// Runs a table of item pairs through four bonuses whose sides name either a particular item or an
// item type. Each row gives the two items in a fixed order, and mirrored rows show that the order
// does not matter. The last two checks read back the type a side reports, which for a side with a
// set item comes from that item.
TEST(AdjacentItemBonusTest, MatchesAnUnorderedPairBySideItemOrType) {
    const Item sword("Sword", {.Type = ItemType::Weapon});
    const Item axe("Axe", {.Type = ItemType::Weapon});
    const Item shieldY("Shield", {.Type = ItemType::Armour});
    const Item swordY("Sword Y", {.Type = ItemType::Weapon});
    const Item blank("Blank", {.Type = ItemType::None});

    const AdjacentItemBonus weaponAndShield({.Type1 = ItemType::Weapon, .Item2 = &shieldY, .Bonus = 2});
    // Sword Y is itself a weapon, so the same item can fill both the type side and the item side.
    // The shield in the bonus above cannot: paired with itself, nothing fills the weapon side.
    const AdjacentItemBonus weaponAndWeaponY({.Type1 = ItemType::Weapon, .Item2 = &swordY, .Bonus = 2});
    // Type1 disagrees with the sword's own type on purpose. Axe and sword match because the sword
    // fills side one and the axe fills the weapon side; two axes fail because neither is the
    // sword.
    const AdjacentItemBonus itemIgnoresType({.Item1 = &sword, .Type1 = ItemType::Armour, .Type2 = ItemType::Weapon});
    const AdjacentItemBonus noneSides{AdjacentItemBonus::Fields{}};

    struct Case {
        const char* what;
        const AdjacentItemBonus* bonus;
        const Item* a;
        const Item* b;
        bool matches;
    };
    const Case cases[] = {
        {"item second", &weaponAndShield, &axe, &shieldY, true},
        {"item first", &weaponAndShield, &shieldY, &axe, true},
        {"Y with Y, Y not a weapon", &weaponAndShield, &shieldY, &shieldY, false},
        {"Y with Y, Y a weapon", &weaponAndWeaponY, &swordY, &swordY, true},
        {"type side with the wrong type", &weaponAndShield, &shieldY, &blank, false},
        {"a set item ignores its side's type", &itemIgnoresType, &axe, &sword, true},
        {"another item of that type", &itemIgnoresType, &axe, &axe, false},
        {"None sides match only items typed None", &noneSides, &blank, &blank, true},
        {"None sides and a typed item", &noneSides, &blank, &sword, false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.bonus->Matches(*c.a, *c.b), c.matches) << c.what;

    EXPECT_EQ(itemIgnoresType.Type1(), ItemType::Weapon) << "the set item's type";
    EXPECT_EQ(weaponAndShield.Type1(), ItemType::Weapon);
}

}  // namespace
