// The inventory: tile counts by type with and without the primary squire's bonus, and items
// leaving for good once a later card covers them.
#include <gtest/gtest.h>

#include "game/data/inventory_fakes.h"
#include "game/data/player.h"
#include "game/data/squire.h"

namespace {

using namespace Bagwright::Data;
using Bagwright::Constants::ItemType;
using TestSupport::FakeCard;

// Follows the player's inventory as cards are added to the bag, using fake items whose covered
// flag the tests set by hand. Counts are in tiles and can include the first squire's loot bonus on
// request. Adding a card is also what makes the player drop covered items, so a flag must be set
// before that call to have an effect there.
Item MakeItem(const char* name, ItemType type, int tiles = 1) {
    return Item(name, {.Type = type, .Bounds = {{0, 0, 1, 1}}, .TileCount = tiles});
}

TEST(PlayerTest, ItemCountAddsOnlyThePrimarySquiresBonusAndOnlyWhenAsked) {
    const Squire primary("Primary", {.LootBonus = {ItemType::Magic, 1}});
    const Squire second("Second", {.LootBonus = {ItemType::Weapon, 3}});
    Player player;
    player.Squires = {&primary, &second};

    EXPECT_EQ(player.GetItemCount(ItemType::Magic, true), 1);
    EXPECT_EQ(player.GetItemCount(ItemType::Magic, false), 0);
    EXPECT_EQ(player.GetItemCount(ItemType::Weapon, true), 0) << "the second squire's bonus never counts";

    const Item book = MakeItem("Book", ItemType::Magic, 2);
    FakeCard card;
    card.Add(book);
    player.AddToBag(card);
    // The book's 2 tiles plus the primary squire's bonus of 1 make 3; without the bonus the answer
    // is 2.
    EXPECT_EQ(player.GetItemCount(ItemType::Magic, true), 3);
    EXPECT_EQ(player.GetItemCount(ItemType::Magic, false), 2);
}

TEST(PlayerTest, CoveredItemsOfAnyEarlierCardLeaveWithTheirTiles) {
    const Item potion = MakeItem("Potion", ItemType::Potion, 2);
    const Item sword = MakeItem("Sword", ItemType::Weapon);
    Player player;

    FakeCard first;
    auto& coveredLater = first.Add(potion);
    auto& staysVisible = first.Add(sword);
    player.AddToBag(first);
    FakeCard second, third;
    second.Add(sword);
    player.AddToBag(second);
    // A card without items still joins the bag, which puts more cards between the potion and the
    // one that covers it.
    player.AddToBag(third);
    ASSERT_EQ(player.GetItemCount(ItemType::Potion, false), 2);
    ASSERT_EQ(player.Items().size(), 3u);

    // Three cards later, a card lands on the potion.
    coveredLater.Covered = true;
    FakeCard fourth;
    auto& newSword = fourth.Add(sword);
    // This call must look at every held item, not just those of the previous card, because the
    // potion came with the first one.
    player.AddToBag(fourth);

    EXPECT_EQ(player.GetItemCount(ItemType::Potion, false), 0);
    // One sword each from the first, second and fourth cards.
    EXPECT_EQ(player.GetItemCount(ItemType::Weapon, false), 3);
    EXPECT_FALSE(coveredLater.Active);
    EXPECT_TRUE(staysVisible.Active);
    // Three items were held, the potion left and the new sword arrived, so the size is 3 again
    // although the contents differ.
    ASSERT_EQ(player.Items().size(), 3u);
    EXPECT_EQ(player.Items().back().Get(), &newSword) << "the rest keep their order";
    // Cards stay in the bag even after one of their items has left.
    EXPECT_EQ(player.CardsInBag().size(), 4u);
}

TEST(PlayerTest, AnItemCoveredOnArrivalNeverCounts) {
    const Item nail = MakeItem("Nail", ItemType::Junk);
    Player player;
    FakeCard card;
    // The flag is set before the card is added, so the nail is already covered when the player
    // first sees it and never adds its tile.
    card.Add(nail).Covered = true;
    player.AddToBag(card);
    EXPECT_TRUE(player.Items().empty());
    EXPECT_EQ(player.GetItemCount(ItemType::Junk, false), 0);
}

}  // namespace
