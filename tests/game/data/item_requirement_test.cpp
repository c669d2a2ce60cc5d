// Requirement matching and satisfaction: tiles against items, the loot bonus only for Have,
// particular excluded items beating included types.
#include <gtest/gtest.h>

#include "game/data/inventory_fakes.h"
#include "game/data/item_requirement.h"
#include "game/data/player.h"
#include "game/data/squire.h"

namespace {

using namespace Bagwright::Data;
using Bagwright::Constants::ItemType;
using Bagwright::Constants::RequirementType;

// Tests item requirements at two levels, using items built here with one-cell bounds and a chosen
// tile count. The first table asks whether a single item matches the included and excluded lists.
// The second puts items in a player's bag, gives the player a squire with a loot bonus, and asks
// whether the total reaches the required amount. Each row builds its own requirement, and the
// second table also builds a new player, squire and card, so no count carries over.
Item MakeItem(const char* name, ItemType type, int tiles = 1) {
    return Item(name, {.Type = type, .Bounds = {{0, 0, 1, 1}}, .TileCount = tiles});
}

class ItemRequirementTest : public ::testing::Test {
protected:
    Item sword = MakeItem("Sword", ItemType::Weapon);
    Item shield = MakeItem("Shield", ItemType::Armour);
    Item potion = MakeItem("Potion", ItemType::Potion);
    // It fills one cell but counts as two tiles, which shows that the amount follows the tile
    // count and not the area or the number of items.
    Item bigPotion = MakeItem("Big Potion", ItemType::Potion, 2);
    Item nail = MakeItem("Nail", ItemType::Junk);
};

// The rows pin down the precedence. An excluded item fails at once, whatever its type. Otherwise a
// non-empty including list decides alone, and the excluding list is consulted only when including
// is empty. With Junk in both lists a nail therefore matches, and with all lists empty everything
// does.
TEST_F(ItemRequirementTest, MatchesFollowsExcludedItemsThenIncludedThenExcludedTypes) {
    struct Case {
        const char* what;
        std::vector<ItemType> including;
        std::vector<ItemType> excluding;
        std::vector<const Item*> excludingItems;
        const Item* item;
        bool matches;
    };
    const Case cases[] = {
        {"all lists empty: any item", {}, {}, {}, &nail, true},
        {"included type", {ItemType::Weapon, ItemType::Armour}, {}, {}, &shield, true},
        {"type not included", {ItemType::Weapon}, {}, {}, &potion, false},
        {"excluded type", {}, {ItemType::Junk}, {}, &nail, false},
        {"type not excluded", {}, {ItemType::Junk}, {}, &sword, true},
        {"excluding ignored while including is set", {ItemType::Junk}, {ItemType::Junk}, {}, &nail, true},
        {"excluded item beats its included type", {ItemType::Weapon}, {}, {&sword}, &sword, false},
        {"excluded item beats any-item", {}, {}, {&sword}, &sword, false},
        {"another item of the excluded item's type still matches", {ItemType::Potion}, {}, {&bigPotion}, &potion, true},
    };
    for (const Case& c : cases) {
        ItemRequirement::Fields fields{.Type = RequirementType::Have, .Amount = 1, .Including = c.including,
                                       .Excluding = c.excluding};
        // Excluded items are added one by one because the rows hold plain pointers, while the
        // field's elements are constructed from them.
        for (const Item* excluded : c.excludingItems) fields.ExcludingItems.emplace_back(excluded);
        EXPECT_EQ(ItemRequirement(fields).Matches(*c.item), c.matches) << c.what;
    }
}

// For Have, the total is the tiles of matching items plus the squire's bonus when the bonus type
// passes the type lists. For Use, only tiles count. Two potions and a bonus of 1 make 3, which
// meets 3 but not 4; one sword with a weapon bonus of 1 meets a Have of 2, but as a Use it stays
// at 1.
TEST_F(ItemRequirementTest, SatisfactionCountsTilesPlusTheLootBonusOnlyForHave) {
    struct Case {
        const char* what;
        RequirementType type;
        int amount;
        std::vector<ItemType> including;
        std::vector<ItemType> excluding;
        // These affect items only. With the sword excluded and weapons included, a weapon bonus of
        // 1 still meets an amount of 1, while the sword itself adds nothing.
        std::vector<const Item*> excludingItems;
        LootBonus bonus;
        std::vector<const Item*> inventory;
        bool satisfied;
    };
    using enum RequirementType;
    const Case cases[] = {
        {"two potions and a weapon bonus make 3", Have, 3, {}, {}, {}, {ItemType::Weapon, 1}, {&potion, &potion}, true},
        {"two potions and a weapon bonus are not 4", Have, 4, {}, {}, {}, {ItemType::Weapon, 1}, {&potion, &potion}, false},
        {"Have: one weapon and the weapon bonus", Have, 2, {ItemType::Weapon}, {}, {}, {ItemType::Weapon, 1}, {&sword}, true},
        {"Use: the bonus does not count", Use, 2, {ItemType::Weapon}, {}, {}, {ItemType::Weapon, 1}, {&sword}, false},
        {"bonus of an excluded type", Have, 1, {}, {ItemType::Junk}, {}, {ItemType::Junk, 1}, {}, false},
        {"bonus of a type not excluded", Have, 1, {}, {ItemType::Junk}, {}, {ItemType::Magic, 1}, {}, true},
        {"bonus of a type not included", Have, 1, {ItemType::Weapon}, {}, {}, {ItemType::Magic, 1}, {}, false},
        {"excluded items play no part in the bonus", Have, 1, {ItemType::Weapon}, {}, {&sword}, {ItemType::Weapon, 1}, {}, true},
        {"an excluded item never counts", Have, 1, {ItemType::Weapon}, {}, {&sword}, {}, {&sword}, false},
        {"an item of tile count 2 counts 2", Use, 2, {ItemType::Potion}, {}, {}, {}, {&bigPotion}, true},
        {"amount 0 with nothing", Use, 0, {}, {}, {}, {}, {}, true},
    };
    for (const Case& c : cases) {
        ItemRequirement::Fields fields{.Type = c.type, .Amount = c.amount, .Including = c.including,
                                       .Excluding = c.excluding};
        for (const Item* excluded : c.excludingItems) fields.ExcludingItems.emplace_back(excluded);
        const ItemRequirement requirement(fields);

        Squire squire("Squire", {.LootBonus = c.bonus});
        Player player;
        // This is the player's first squire, the one whose loot bonus counts.
        player.Squires.emplace_back(&squire);
        TestSupport::FakeCard card;
        // The fake items start uncovered, so the bag keeps each of them; an empty inventory still
        // adds a card, just with no items.
        for (const Item* item : c.inventory) card.Add(*item);
        player.AddToBag(card);

        EXPECT_EQ(requirement.IsSatisfiedBy(player), c.satisfied) << c.what;
    }
}

}  // namespace
