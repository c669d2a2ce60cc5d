// In-play items: where their boxes lie under each orientation (agreeing with the cells the bag
// says they cover), the object tree the factory builds, and the three queries the rules rest
// on: covering, full covering and adjacency.
#include <algorithm>
#include <memory>
#include <set>
#include <utility>

#include <gtest/gtest.h>

#include "game/data/bag.h"
#include "game/tableau/card_factory.h"
#include "game/tableau/card_junk_low_light.h"
#include "platform/scene/game_object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/transform.h"
#include "game/tableau/inventory_order.h"
#include "game/tableau/selection_manager.h"
#include "platform/ui/ui_rect.h"
#include "tableau_fixture.h"

namespace {

using namespace Bagwright;
using namespace TableauTest;
using Constants::ItemOrientation;
using Constants::ItemType;

// Adds to the shared fixture a way to build items, bags and cards in code, so a test can choose
// the exact shape, cell and turn it needs. LayData then puts such a card into play through the
// session, just as the named cards are.
class ItemQueriesTest : public TableauFixture {
protected:
    // Records made for one test; they outlive the cards built from them.
    std::vector<std::unique_ptr<Platform::DataAsset>> records;

    // The record is allocated on its own and held by a unique_ptr, so the returned reference stays
    // good when the vector grows. The image path is built from the name: "spear" gives
    // "art/items/spear.svg", which the factory test reads back from the sprite.
    const Data::Item& MakeItem(const std::string& name, ItemType type, std::vector<Data::CellRect> bounds) {
        Data::Item::Fields f;
        f.Type = type;
        f.Bounds = std::move(bounds);
        f.Image = "art/items/" + name + ".svg";
        records.push_back(std::make_unique<Data::Item>(name, std::move(f)));
        return static_cast<const Data::Item&>(*records.back());
    }

    // Makes two records, the bag before the card, because the card's fields hold a plain pointer
    // to the bag. Both stay in the records vector, so that pointer holds for the whole test. The
    // size defaults to the three by four grid that CellsUnder scans.
    const Data::Card& MakeCard(const std::string& name, std::vector<Data::BagTransform> contents,
                               Data::Cell size = {3, 4}) {
        Data::Bag::Fields b;
        b.Size = size;
        b.Contents = std::move(contents);
        records.push_back(std::make_unique<Data::Bag>(name + " bag", std::move(b)));
        Data::Card::Fields c;
        // Must be read before the card is pushed, while the last record is still the bag.
        c.Bag = static_cast<const Data::Bag*>(records.back().get());
        records.push_back(std::make_unique<Data::Card>(name, std::move(c)));
        return static_cast<const Data::Card&>(*records.back());
    }

    Card& LayData(const Data::Card& data, CardLay lay = {}) { return *Session().Lay(data, lay); }

    // Finds the covered cells from the world boxes alone by asking which of the twelve cell
    // centres lie inside one. The set merges a cell reached through two boxes. Only the card's
    // position is used, not its turn, so the answer holds for an upright three by four card; a box
    // beyond that grid adds nothing.
    static std::set<std::pair<int, int>> CellsUnder(const Item& item, const Card& card) {
        // Cell (cx, cy) of an upright card at the origin has its centre at (cx - 1, 1.5 - cy).
        std::set<std::pair<int, int>> cells;
        const glm::vec3 origin = card.GetTransform().Position();
        for (const auto& ref : item.Colliders()) {
            const Platform::Bounds b = ref->GetBounds();
            for (int cy = 0; cy < 4; ++cy) {
                for (int cx = 0; cx < 3; ++cx) {
                    const glm::vec3 centre = origin + glm::vec3(cx - 1.0f, 1.5f - cy, 0);
                    // Depth is left out, since the item plane lies in front of the card's origin.
                    // Strict comparison is enough because a centre is well clear of the box edge:
                    // a two-cell box is 1.8 long, so it reaches 0.9 from its middle, while the
                    // cell centres lie 0.5 from it.
                    if (centre.x > b.Min.x && centre.x < b.Max.x && centre.y > b.Min.y && centre.y < b.Max.y)
                        cells.insert({cx, cy});
                }
            }
        }
        return cells;
    }
};

TEST_F(ItemQueriesTest, BoxesCoverTheCellsTheBagNamesUnderEveryOrientation) {
    // The hook covers (0, 0), (0, 1) and (1, 1) with two boxes. Being an L, it shows a turn in the
    // wrong direction that a straight bar could hide on some turns.
    const Data::Item* shapes[] = {
        &MakeItem("shield", ItemType::Armour, {{0, 0, 2, 1}}),
        &MakeItem("spear", ItemType::Weapon, {{0, 0, 1, 2}}),
        &MakeItem("hook", ItemType::Junk, {{0, 0, 1, 2}, {1, 1, 1, 1}}),
    };
    const ItemOrientation turns[] = {ItemOrientation::Zero, ItemOrientation::Ninety, ItemOrientation::OneEighty,
                                     ItemOrientation::TwoSeventy};
    for (const Data::Item* shape : shapes) {
        for (ItemOrientation turn : turns) {
            // Cell (1, 1) has a free cell on each side, so a shape reaching one cell from its
            // anchor in any direction stays on the grid that CellsUnder scans.
            const Data::BagTransform placement(*shape, {1, 1}, turn);
            Card& card = LayData(MakeCard(shape->GetName(), {placement}));
            const Item& item = *card.Items().at(0);
            std::set<std::pair<int, int>> expected;
            for (const Data::Cell c : placement.Cells()) expected.insert({c.X, c.Y});
            EXPECT_EQ(CellsUnder(item, card), expected) << shape->GetName() << " at " << Platform::EnumName(turn);
            // Stops the test here on a mismatch, because the loop below reads the item's boxes and
            // the shape's rectangles by the same index. It also relies on both being in the same
            // order.
            ASSERT_EQ(item.Colliders().size(), shape->Bounds().size());
            for (size_t i = 0; i < item.Colliders().size(); ++i) {
                const glm::vec3 size = item.Colliders()[i]->GetBounds().Size();
                const Data::CellRect r = shape->Bounds()[i];
                // A quarter turn swaps width and height, a half turn does not. The one by two
                // spear measures 0.9 by 1.8 upright and 1.8 by 0.9 at Ninety.
                const bool sideways = turn == ItemOrientation::Ninety || turn == ItemOrientation::TwoSeventy;
                EXPECT_NEAR(size.x, 0.9f * (sideways ? r.Height : r.Width), 1e-5f);
                EXPECT_NEAR(size.y, 0.9f * (sideways ? r.Width : r.Height), 1e-5f);
            }
            // Every pass uses the same default lay, so the card is removed before the next one
            // takes its place. The item reference must not be used after this.
            Session().Discard(card);
        }
    }
}

// Checks against written-out numbers instead of the bag's own cells, so an error shared by the bag
// and the boxes would still show.
TEST_F(ItemQueriesTest, ATwoCellItemAtTheCornerLiesWhereTheCardFrameSays) {
    const Data::Item& shield = MakeItem("shield", ItemType::Armour, {{0, 0, 2, 1}});
    struct Expect {
        ItemOrientation turn;
        glm::vec2 centre;
        glm::vec2 size;
    };
    // Upright, the shield covers cells (0, 0) and (1, 0), centred at (-1, 1.5) and (0, 1.5), so
    // its middle is (-0.5, 1.5). At Ninety it covers (0, 0) and (0, 1), and the middle becomes
    // (-1, 1).
    for (const Expect& e : {Expect{ItemOrientation::Zero, {-0.5f, 1.5f}, {1.8f, 0.9f}},
                            Expect{ItemOrientation::Ninety, {-1.0f, 1.0f}, {0.9f, 1.8f}}}) {
        Card& card = LayData(MakeCard("corner", {Data::BagTransform(shield, {0, 0}, e.turn)}));
        const Platform::Bounds b = card.Items().at(0)->Colliders().at(0)->GetBounds();
        EXPECT_NEAR(b.Center().x, e.centre.x, 1e-5f);
        EXPECT_NEAR(b.Center().y, e.centre.y, 1e-5f);
        EXPECT_NEAR(b.Size().x, e.size.x, 1e-5f);
        EXPECT_NEAR(b.Size().y, e.size.y, 1e-5f);
        EXPECT_NEAR(b.Min.z, -0.1f, 1e-6f) << "the item plane lies 0.1 in front of the face";
        Session().Discard(card);
    }
}

TEST_F(ItemQueriesTest, TheFactoryBuildsTheNamedTreeWithFlatItemObjects) {
    const Data::Item& spear = MakeItem("spear", ItemType::Weapon, {{0, 0, 1, 2}});
    Card& card = LayData(MakeCard("data_spear rack data_", {Data::BagTransform(spear, {2, 1}, ItemOrientation::Zero)}));
    EXPECT_EQ(card.GetName(), "spear rack ");
    Platform::GameObject* items = card.GetGameObject().Find("card_items");
    ASSERT_NE(items, nullptr);
    // The item frame starts at the card's top left corner, half of three cells left and half of
    // four cells up. The negative z brings it towards the viewer.
    EXPECT_EQ(items->GetTransform().LocalPosition(), glm::vec3(-1.5f, 2.0f, -0.1f));
    Platform::GameObject* itemObject = card.GetGameObject().Find("card_items/spear_root/spear");
    ASSERT_NE(itemObject, nullptr);
    // The scale is the item's extent in cells with no depth. The zero in z is what makes the
    // world-to-local step at the end of this test worth checking, as a plain division by scale
    // would fail there.
    EXPECT_EQ(itemObject->GetTransform().LocalScale(), glm::vec3(1, 2, 0));
    EXPECT_EQ(itemObject->GetComponent<Item>(), card.Items().at(0).Get());
    Platform::GameObject* picture = itemObject->Find("spear");
    ASSERT_NE(picture, nullptr);
    auto* sprite = picture->GetComponent<Platform::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->GetSprite().texture, "art/items/spear.svg");
    // The picture covers the item's cells: centred half its extent from the item frame's corner.
    const glm::vec3 centre = picture->GetTransform().Position();
    // From the frame corner (-1.5, 2), cell (2, 1) adds two columns and takes away one row; half
    // the one by two extent then leads to (1, 0).
    EXPECT_NEAR(centre.x, -1.5f + 2 + 0.5f, 1e-5f);
    EXPECT_NEAR(centre.y, 2 - 1 - 1.0f, 1e-5f);
    // World-to-local through the flat item object stays finite.
    picture->GetTransform().SetPosition(centre + glm::vec3(0.25f, 0, 0));
    EXPECT_TRUE(std::isfinite(picture->GetTransform().LocalPosition().x));
    EXPECT_NEAR(picture->GetTransform().Position().x, centre.x + 0.25f, 1e-5f);
}

// The text is removed wherever it stands, not just at the front, and the rest is kept as it is:
// "old data_box data_" keeps its trailing space, and "ddata__" loses its middle and leaves "d_".
TEST_F(ItemQueriesTest, CardNamesLoseEveryDataPrefix) {
    const std::pair<const char*, const char*> names[] = {
        {"data_goblin", "goblin"}, {"goblin", "goblin"}, {"data_data_x", "x"}, {"old data_box data_", "old box "},
        {"ddata__", "d_"}, {"", ""}};
    for (const auto& [in, out] : names) EXPECT_EQ(CardFactory::CardObjectName(MakeCard(in, {})), out) << in;
}

// The card box here is two by two, and the Sword's box is centred at (0.5, -0.5), the centre of
// cell (1, 1) on such a grid. On a three by four card the same cell would be centred at (0, 0.5),
// so a fixed grid size would fail.
TEST_F(ItemQueriesTest, ABagOfAnotherSizeGetsACardBoxOfItsOwnGrid) {
    Card& card = Lay({"Tall Bag", {0, 0}});
    const glm::vec3 size = card.Collider()->GetBounds().Size();
    EXPECT_FLOAT_EQ(size.x, 2);
    EXPECT_FLOAT_EQ(size.y, 2);
    const Platform::Bounds sword = ItemOf(card, "Sword").Colliders().at(0)->GetBounds();
    EXPECT_NEAR(sword.Center().x, 0.5f, 1e-5f);
    EXPECT_NEAR(sword.Center().y, -0.5f, 1e-5f);
}

TEST_F(ItemQueriesTest, NeighboursShareAnEdgeNeverACornerAndAreListedOnce) {
    Card& armoury = Lay({"Armoury", {0, 0}});
    // A multiset keeps repeated names, so a neighbour listed twice would break the comparison,
    // while the two Fire Runes can still be told apart by count.
    auto names = [&](const Item& item) {
        std::multiset<std::string> out;
        for (const Item* a : item.GetAdjacentItems()) {
            out.insert(a->Data().GetName());
            EXPECT_NE(a, &item) << "an item never lists itself";
        }
        return out;
    };
    using Names = std::multiset<std::string>;
    EXPECT_EQ(names(ItemOf(armoury, "Sword")), (Names{"Shield", "Long Sword"}));
    EXPECT_EQ(names(ItemOf(armoury, "Shield")), (Names{"Sword"}));
    EXPECT_EQ(names(ItemOf(armoury, "Long Sword")), (Names{"Sword", "Fire Rune"}));
    EXPECT_EQ(names(ItemOf(armoury, "Fire Rune", 0)), (Names{"Long Sword", "Fire Rune"}));
    EXPECT_EQ(names(ItemOf(armoury, "Fire Rune", 1)), (Names{"Fire Rune", "Nail"}));
    EXPECT_EQ(names(ItemOf(armoury, "Nail")), (Names{"Fire Rune"})) << "the rune at (1, 2) is only diagonal";

    const Data::Item& spear = MakeItem("spear", ItemType::Weapon, {{0, 0, 1, 2}});
    // The spears stand in columns 0 and 1 and touch along two rows, so a search going cell by cell
    // meets the same neighbour twice. The rack lies at x = 10, clear of the armoury, whose items
    // would otherwise join the lists.
    Card& rack = LayData(MakeCard("rack", {Data::BagTransform(spear, {0, 0}, ItemOrientation::Zero),
                                           Data::BagTransform(spear, {1, 0}, ItemOrientation::Zero)}),
                         {10, 0});
    const std::vector<Item*> twin = rack.Items().at(0)->GetAdjacentItems();
    ASSERT_EQ(twin.size(), 1u) << "touching along two cells lists the neighbour once";
    EXPECT_EQ(twin[0], rack.Items().at(1).Get());
}

// Adjacency goes by world position, not by bag or layer: the coin at column 2 and the sword at
// column 3 are neighbours although their cards differ and one lies beneath the other.
TEST_F(ItemQueriesTest, NeighboursOnOtherCardsCountAndItemsOutOfPlayDoNot) {
    Card& column = Place({"Right Column", {0, 0}});  // Coin on world (2, 0)
    Card& sword = Lay({"Lone Sword", {1, 0, 0, true}});  // its Sword on (3, 0), under the column card
    Item& coin = ItemOf(column, "Coin");
    ASSERT_EQ(coin.GetAdjacentItems().size(), 1u);
    EXPECT_EQ(coin.GetAdjacentItems()[0], &ItemOf(sword, "Sword"));
    ItemOf(sword, "Sword").Deactivate();
    EXPECT_TRUE(coin.GetAdjacentItems().empty());
}

TEST_F(ItemQueriesTest, CoveringIsAnythingInFrontAndFullCoveringIsHiddenAtFourInsetPoints) {
    // A lay is written as x, y, quarter turns and whether the card goes underneath.
    struct Cover {
        const char* name;
        Laid over;
        const char* item;
        bool covered;
        bool fully;
    };
    // An upright card at x covers columns x to x + 2, and the Shield fills columns 0 and 1. At x =
    // -2 the card reaches column 0 and hides half, at -1 it reaches column 1 and hides all, and at
    // -3 it ends at column -1 and hides nothing.
    const Cover cases[] = {
        {"nothing in front", {"Lone Sword", {9, 9}}, "Shield", false, false},
        {"half under a card", {"Lone Sword", {-2, 0}}, "Shield", true, false},
        {"wholly under a card", {"Lone Sword", {-1, 0}}, "Shield", true, true},
        {"under a turned card", {"Lone Sword", {-1, 1, 1}}, "Shield", true, true},
        {"beside a card", {"Lone Sword", {-3, 0}}, "Shield", false, false},
        {"in front of the card laid under it", {"Lone Sword", {-1, 0, 0, true}}, "Shield", false, false},
    };
    for (const Cover& c : cases) {
        // A fresh session per case, so no card from an earlier case is left to cover the Shield.
        StartSession();
        Card& shield = Place({"Wide Shield", {0, 0}});  // Shield on (0, 0) and (1, 0)
        Lay(c.over);
        const Item& item = ItemOf(shield, c.item);
        EXPECT_EQ(item.IsCovered(), c.covered) << c.name;
        EXPECT_EQ(item.IsFullyCovered(), c.fully) << c.name;
    }
}

// On a tall tableau what hides an item is whatever lies in front of it, however many layers up.
TEST_F(ItemQueriesTest, AnItemOnATableauOfFortyLayersAndMoreIsHiddenByTheCardInFront) {
    for (int layers : {10, 45, 120}) {
        StartSession();
        for (int i = 0; i < layers; ++i) Place({"Wide Shield", {0, 0}});
        // This card goes to the bottom, on columns -3 to -1, so it only shares an edge with the
        // stack on columns 0 to 2. The stack cannot be what hides its Shield on columns -3 and -2;
        // only the sword card, on columns -4 to -2 and above every layer, can.
        Card& shield = Lay({"Wide Shield", {-3, 0, 0, true}});
        Lay({"Lone Sword", {-4, 0}});
        EXPECT_TRUE(ItemOf(shield, "Shield").IsCovered()) << layers;
        EXPECT_TRUE(ItemOf(shield, "Shield").IsFullyCovered()) << layers;
    }
}

// The sword card ends at column 0, over the first of the Bracer's boxes on columns 0 and 1. One
// covered box is enough for IsCovered, while IsFullyCovered needs them all.
TEST_F(ItemQueriesTest, ATwoBoxItemWithOneBoxCoveredIsCoveredButNotFully) {
    Card& bracer = Place({"Bracer Card", {0, 0}});
    Lay({"Lone Sword", {-2, 0}});
    EXPECT_TRUE(ItemOf(bracer, "Bracer").IsCovered());
    EXPECT_FALSE(ItemOf(bracer, "Bracer").IsFullyCovered());
}

// With no boxes there is none that is covered, and also none that is left uncovered. Code using
// these queries must therefore not take full covering as proof of covering.
TEST_F(ItemQueriesTest, AnItemWithoutBoxesIsNeverCoveredAndAlwaysFullyCovered) {
    const Data::Item& ghost = MakeItem("ghost", ItemType::Magic, {});
    Card& card = LayData(MakeCard("haunted", {Data::BagTransform(ghost, {1, 1}, ItemOrientation::Zero)}));
    Lay({"Right Column", {0, 0}});
    const Item& item = *card.Items().at(0);
    EXPECT_TRUE(item.Colliders().empty());
    EXPECT_FALSE(item.IsCovered());
    EXPECT_TRUE(item.IsFullyCovered());
}

// The ghost's cell (2, 0) lands on world cell (0, 0), within the placed card, so the cards do
// overlap. The rule still refuses, because an item without boxes must not count as resting there.
TEST_F(ItemQueriesTest, AnItemWithoutBoxesNeverRestsACardOnTheTableau) {
    const Data::Item& ghost = MakeItem("ghost", ItemType::Magic, {});
    Place({"Right Column", {0, 0}});
    Card& card = LayData(MakeCard("haunted", {Data::BagTransform(ghost, {2, 0}, ItemOrientation::Zero)}), {-2, 0});
    EXPECT_EQ(Check(card), PlacementRule::OneItemInBag);
}

// The overlay holds one light per cell, row by row, at index row * 3 + column. The hook's anchor
// (0, 0) gives 0 and the nail's (2, 3) gives 11. The hook's other cells, 3 and 4, stay dark, and
// the coin lights nothing because it is not junk.
TEST_F(ItemQueriesTest, JunkLightsTheOverlayOfItsAnchorCellOnly) {
    const Data::Item& nail = MakeItem("nail", ItemType::Junk, {{0, 0, 1, 1}});
    const Data::Item& hook = MakeItem("hook", ItemType::Junk, {{0, 0, 1, 2}, {1, 1, 1, 1}});
    const Data::Item& coin = MakeItem("coin", ItemType::Valuable, {{0, 0, 1, 1}});
    Card& card = LayData(MakeCard("junk", {Data::BagTransform(hook, {0, 0}, ItemOrientation::Zero),
                                           Data::BagTransform(coin, {1, 1}, ItemOrientation::Zero),
                                           Data::BagTransform(nail, {2, 3}, ItemOrientation::Zero)}));
    const CardJunkLowLight* overlay = card.junkLowLights.Get();
    ASSERT_NE(overlay, nullptr);
    ASSERT_EQ(overlay->lowlights.size(), 12u);
    std::vector<int> lit;
    for (size_t i = 0; i < overlay->lowlights.size(); ++i) {
        if (overlay->lowlights[i]->Enabled()) lit.push_back(static_cast<int>(i));
    }
    EXPECT_EQ(lit, (std::vector<int>{0, 11}));
}

// In a bag four cells wide, column 3 lies past the overlay's three columns. Fed into the index
// unchecked, cell (3, 0) would give 3, which is the light of cell (0, 1), so the test wants every
// light off and one error logged.
TEST_F(ItemQueriesTest, JunkOutsideTheOverlayGridIsReportedNotLitElsewhere) {
    const Data::Item& nail = MakeItem("nail", ItemType::Junk, {{0, 0, 1, 1}});
    Card& card = LayData(MakeCard("wide junk", {Data::BagTransform(nail, {3, 0}, ItemOrientation::Zero)}, {4, 3}));
    for (const auto& o : card.junkLowLights->lowlights) EXPECT_FALSE(o->Enabled());
    EXPECT_EQ(log->Count(Platform::LogLevel::Error, "Card \"wide junk\": junk item \"nail\" at cell (3, 0)"), 1u)
        << log->Dump();
    log->Clear();
}

}  // namespace

namespace {

using namespace Bagwright;
using namespace TableauTest;

class ScreenCardTest : public TableauFixture {};

// A card for the screen is built from the same data but stays out of play: it has no parent, is
// not selected and adds no layer to the player's order.
TEST_F(ScreenCardTest, AScreenCardLaysItsItemsOutWithoutBoxesParentLayerOrSelection) {
    const size_t objectsBefore = Session().Scene().Objects().size();
    Card* card = Session().Factory().CreateUICard(CardData("Armoury"), true);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->GetName(), "Armoury");
    EXPECT_EQ(card->GetGameObject().GetParent(), nullptr);
    EXPECT_FALSE(card->Selected());
    EXPECT_EQ(Session().Selection().Current(), nullptr);
    // The player may have no inventory order yet, which counts as zero layers.
    EXPECT_EQ(Player().InventoryOrder() ? Player().InventoryOrder()->Layers() : 0, 0);
    EXPECT_GT(Session().Scene().Objects().size(), objectsBefore);

    ASSERT_EQ(card->Items().size(), 6u);
    // Having no boxes, these items answer the covering queries as the ghost item does, so the
    // queries tell nothing about how they look on screen.
    for (const auto& item : card->Items()) {
        EXPECT_TRUE(item->Colliders().empty());
        EXPECT_FALSE(item->IsCovered());
        EXPECT_TRUE(item->IsFullyCovered());
    }
    // The Shield (two cells wide) at cell (1, 0): its rectangle is 2 by 1, half a cell right.
    Platform::GameObject* shield = card->GetGameObject().Find("card_items/Shield_root/Shield");
    ASSERT_NE(shield, nullptr);
    const auto* rect = shield->GetComponent<Platform::UiRect>();
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->Size(), glm::vec2(2, 1));
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(0.5f, 0));
    const auto* anchor = card->GetGameObject().Find("card_items/Shield_root")->GetComponent<Platform::UiRect>();
    // The anchor is the centre of cell (1, 0) measured from the top left corner, with y going
    // down. Adding the item's own shift of 0.5 puts the Shield's middle at x = 2, halfway along
    // columns 1 and 2.
    EXPECT_EQ(anchor->AnchoredPosition(), glm::vec2(1.5f, -0.5f));
    const auto* picture = shield->GetChildren().at(0)->GetComponent<Platform::UiRect>();
    EXPECT_EQ(picture->Size(), glm::vec2(2, 1)) << "the picture fills its item";
}

// Past a few hundred cards on one spot the boxes of the buried ones outnumber what one overlap
// query holds; the card on top must still cover what lies under it.
TEST_F(ItemQueriesTest, ACardOnAStackOfHundredsStillCoversEverythingBeneath) {
    constexpr int Stack = 300;
    for (int i = 0; i < Stack; ++i) Place({"Armoury", {0, 0}});
    // Each card brings six items, so 1800 are on the spot, yet the inventory must list just the
    // six of the top card. A buried item missed by the covering query would appear as an extra
    // name.
    EXPECT_EQ(Inventory(), (std::vector<std::string>{"Sword", "Shield", "Long Sword", "Nail", "Fire Rune", "Fire Rune"}));
}

}  // namespace
