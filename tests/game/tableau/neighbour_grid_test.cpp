// The fast path of a score update against the straightforward one, on tableaus laid through
// the rules: cards turned every way, cards slid under others, items covered and taken out of
// play, and the card still being placed, on the lattice and dragged off it. Every item's
// neighbours read from the grid of item boxes must be the scene query's, in its order; the
// whole score update must leave exactly the entries that the scoring rules give when each
// neighbour is asked of the scene and each entry is looked for along the list.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/junk_rule.h"
#include "game/data/squire.h"
#include "game/flow/player_score.h"
#include "game/flow/score_manager.h"
#include "game/tableau/card_factory.h"
#include "game/tableau/item_box_grid.h"
#include "platform/scene/enum_names.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "tableau_fixture.h"

namespace {

using namespace Bagwright;
using namespace TableauTest;
using Constants::ItemType;
using Constants::PointType;

/// A card to lay where the rules allow, trying lattice points in rings around `near` and, at
/// each, the four turns starting from `near.turns`.
struct Wanted {
    std::string card;
    // Only a starting point for the search: position and turns may end up different, but `bottom`
    // is kept for every attempt.
    CardLay near;
};

// One layout for both tests. The cards in `placed` are confirmed one after another, so their order
// decides what each may rest on, and `placing` comes last.
struct Tableau {
    const char* what;
    std::vector<Wanted> placed;
    /// The card being placed, laid but not confirmed, and how far it is dragged off the lattice.
    Laid placing;
    glm::vec2 dragged{0, 0};
};

const Tableau Tableaus[] = {
    {"cards turned every way over one another",
     {{"Armoury", {0, 0, 0}},
      {"Void Nest", {1, -1, 1}},
      {"Shield Sword", {-1, 1, 2}},
      {"Two Coins", {2, 1, 3}},
      {"Bracer Card", {0, -2, 1}},
      {"Nail Edge", {-2, 0, 0}},
      {"Turned Shield", {1, 2, 0}},
      {"Armoury", {-1, -1, 3}}},
     {"Lone Sword", {1, 0, 1}}},
    {"cards slid under the others",
     {{"Void Nest", {0, 0, 0}},
      {"Armoury", {1, 0, 1, true}},
      {"Right Column", {-1, 0, 0}},
      {"Shield Sword", {0, 1, 3, true}},
      {"Left Coin", {2, -1, 0}},
      {"Nail Edge", {0, -1, 2}}},
     {"Armoury", {0, 0, 2, true}}},
    {"the card being placed dragged off the lattice",
     {{"Armoury", {0, 0, 0}}, {"Void Nest", {2, 0, 0}}, {"Two Coins", {1, -2, 1}}, {"Bracer Card", {-1, 1, 0}}},
     {"Shield Sword", {1, 1, 1}},
     {0.37f, -0.45f}},
};

// Build fills `cards` and `turned` afresh for each layout, and the other helpers read that state,
// so nothing here is meaningful before Build has run. The squires are made once per test and
// shared by its layouts.
class NeighbourGridTest : public TableauFixture {
protected:
    void SetUp() override {
        TableauFixture::SetUp();
        MakeSquires();
    }

    /// Lays the card where the rules first accept it and confirms it; false when nowhere near.
    bool LayWhereLegal(const Wanted& wanted) {
        // Ring 0 is the wanted point itself and ring 4 the outline of a 9 by 9 square, so at most
        // 81 points with four turns each are tried, 324 attempts in all. The nearest ring with a
        // legal spot wins.
        for (int ring = 0; ring <= 4; ++ring) {
            for (int y = -ring; y <= ring; ++y) {
                for (int x = -ring; x <= ring; ++x) {
                    // Keeps only the outline of the square, since the inner points belonged to
                    // smaller rings. In ring 1 this drops the middle and leaves eight points.
                    if (std::max(std::abs(x), std::abs(y)) != ring) continue;
                    for (int turn = 0; turn < 4; ++turn) {
                        // Turns wrap round after 3: starting from 3, the tries are 3, 0, 1 and 2.
                        const CardLay lay{wanted.near.x + x, wanted.near.y + y, (wanted.near.turns + turn) % 4,
                                          wanted.near.bottom};
                        Card& card = Lay({wanted.card, lay});
                        // A card can only be checked once it lies in the scene, so every attempt
                        // lays a real card, and a refused one has to be removed again.
                        if (Check(card) == PlacementRule::None) {
                            card.FinalizePlacement();
                            cards.push_back(&card);
                            // Adds one for a quarter or three-quarter turn only; a card turned by
                            // half is not counted.
                            turned += lay.turns % 2;
                            return true;
                        }
                        Session().Discard(card);
                        // The refused card must be gone from the scene before the next attempt
                        // lies on nearly the same spot and is checked.
                        Session().Scene().Flush();
                    }
                }
            }
        }
        return false;
    }

    // Returns nothing because ASSERT_TRUE may only be used in a function returning void. The
    // squires are handed to the player before any card is laid, Mott first.
    void Build(const Tableau& t) {
        StartSession();
        cards.clear();
        turned = 0;
        Player().Squires = {mott.get(), pell.get()};
        for (const Wanted& wanted : t.placed) ASSERT_TRUE(LayWhereLegal(wanted)) << t.what << ": " << wanted.card;
        Card& placing = Lay(t.placing);
        if (t.dragged != glm::vec2(0)) {
            Platform::Transform& transform = placing.GetTransform();
            transform.SetPosition(transform.Position() + glm::vec3(t.dragged, 0));
        }
        // Added last, so cards.back() is the unconfirmed card, which the scoring test relies on.
        cards.push_back(&placing);
    }

    // Goes through the cards instead of the player's inventory, so it also returns items that have
    // been covered and taken out of play.
    std::vector<Item*> AllItems() const {
        std::vector<Item*> out;
        for (const Card* card : cards) {
            for (const auto& ref : card->Items()) out.push_back(ref.Get());
        }
        return out;
    }

    // The same list serves the grid and the plain scoring. Its order matters, as it decides which
    // item of a pair comes first and in what order entries appear.
    std::vector<Item*> InventoryItems() {
        std::vector<Item*> out;
        PlayerScore::InventoryItems(Player(), out);
        return out;
    }

    /// The entries of a record, each with its items' handles, in order.
    static std::vector<std::string> Describe(const PlayerScore& record) {
        std::vector<std::string> out;
        for (const TableauPoint& point : record.Scores) {
            std::string text = Platform::EnumName(point.Type) + " " + std::to_string(point.Value);
            for (const auto& ref : point.Items) {
                // The handle's slot tells apart items that share a name, such as two Nails;
                // without it, entries naming the wrong one would compare equal. A reference that
                // no longer resolves is printed as "?".
                text += " " + (ref ? ref->Data().GetName() : std::string("?")) + "#" + std::to_string(ref.GetHandle().slot);
            }
            out.push_back(text);
        }
        return out;
    }

    /// The scoring as its rules read, each neighbour asked of the scene and each entry looked
    /// for along the list (a record without a recording walks it).
    std::vector<std::string> Straightforward() {
        // The passes run as items, pairs, plain junk, junk rules and finally the void rune.
        // Describe keeps the record's order, so changing this sequence can make the comparison
        // fail.
        Data::Player& player = Player();
        PlayerScore record(player);
        const std::vector<Item*> inventory = InventoryItems();
        for (Item* x : inventory) {
            if (x->Data().Type() != ItemType::Junk) record.ScoreItem(*x, 1, PointType::Item, false);
        }
        // Makes each pair score once. When A is handled, A and B are scored and A is put on the
        // list; when B's turn comes, its neighbour A is found there and skipped.
        std::vector<Item*> finished;
        for (Item* x : inventory) {
            for (Item* y : x->GetAdjacentItems()) {
                if (std::find(finished.begin(), finished.end(), y) != finished.end()) continue;
                // Only the first matching bonus counts, taking the squires in order. One more
                // point is added for two items of the same record that aren't junk, or for two
                // runes; the else keeps two identical runes at one point instead of two. A pair
                // left at 0 gets no entry.
                int k = 0;
                bool matched = false;
                for (const auto& squire : player.Squires) {
                    for (const Data::AdjacentItemBonus& bonus : squire->AdjacentBonuses()) {
                        if (matched || !bonus.Matches(x->Data(), y->Data())) continue;
                        k = bonus.Bonus();
                        matched = true;
                    }
                }
                if (&x->Data() == &y->Data() && x->Data().Type() != ItemType::Junk) {
                    k += 1;
                } else if (x->Data().Type() == ItemType::Rune && y->Data().Type() == ItemType::Rune) {
                    k += 1;
                }
                if (k >= 1) record.ScoreAdjacent(*x, *y, k, PointType::Adjacent);
            }
            finished.push_back(x);
        }
        const Data::Item* voidRune = &ItemData("void_rune");
        // The junk beside a void rune is gathered here, before the junk rules run, because
        // setValue needs the complete list.
        bool voidSeen = false;
        std::vector<Item*> voided;
        for (Item* item : inventory) {
            if (item->Data().Type() == ItemType::Junk) {
                record.ScoreItem(*item, -1, PointType::Junk, false);
            } else if (&item->Data() == voidRune) {
                voidSeen = true;
                for (Item* n : item->GetAdjacentItems()) {
                    if (n->Data().Type() == ItemType::Junk) voided.push_back(n);
                }
            }
        }
        // A set holding junk beside the void rune is worth 0.
        auto setValue = [&voided](const std::vector<Item*>& group, int value) {
            // One voided member is enough to make the whole set worth 0, however many others it
            // has. The set is still recorded, with that value.
            for (Item* member : group) {
                if (std::find(voided.begin(), voided.end(), member) != voided.end()) return 0;
            }
            return value;
        };
        auto lists = [](const std::vector<Platform::Ref<const Data::Item>>& listed, const Data::Item& r) {
            return std::any_of(listed.begin(), listed.end(), [&r](const auto& l) { return l.Get() == &r; });
        };
        // Junk rules come from the primary squire alone, whereas the bonuses above come from all
        // of them. A rule of a kind other than the three tested here would be passed over without
        // a word.
        for (const auto& rule : player.PrimarySquire()->JunkRules()) {
            if (const auto* single = dynamic_cast<const Data::SingleJunkRule*>(rule.Get())) {
                for (Item* item : inventory) {
                    if (item->Data().Type() == ItemType::Junk && lists(single->MatchingItems(), item->Data()))
                        record.ScoreItem(*item, single->Value(), PointType::Junk, false);
                }
            } else if (const auto* identical = dynamic_cast<const Data::IdenticalJunkRule*>(rule.Get())) {
                // Groups are kept in order of first appearance. A map keyed by record address
                // would give an order that varies from run to run, and the entries are compared in
                // order.
                std::vector<std::pair<const Data::Item*, std::vector<Item*>>> groups;
                const size_t count = static_cast<size_t>(identical->Count());
                for (Item* item : inventory) {
                    if (item->Data().Type() != ItemType::Junk) continue;
                    auto it = std::find_if(groups.begin(), groups.end(),
                                           [item](const auto& g) { return g.first == &item->Data(); });
                    if (it == groups.end()) it = groups.insert(groups.end(), {&item->Data(), {}});
                    it->second.push_back(item);
                    // With a count of 2, five equal pieces score as two sets and the fifth is left
                    // over, because the group is emptied after each full set. The count must not
                    // be 0, as it is the divisor.
                    if (!identical->OrMore() && it->second.size() % count == 0) {
                        record.ScoreIdentical(it->second, setValue(it->second, identical->Value()), PointType::Junk);
                        it->second.clear();
                    }
                }
                // When more are allowed, a group's final size is known only after the whole
                // inventory has been seen, so each kind is scored here as one set of all its
                // pieces.
                if (identical->OrMore()) {
                    for (const auto& [r, group] : groups) {
                        if (group.size() >= count)
                            record.ScoreIdentical(group, setValue(group, identical->Value()), PointType::Junk);
                    }
                }
            } else if (const auto* adjacent = dynamic_cast<const Data::AdjacentJunkRule*>(rule.Get())) {
                for (Item* j : inventory) {
                    if (!lists(adjacent->MatchingItems(), j->Data())) continue;
                    // Every neighbour of the wanted type scores again: a piece between two weapons
                    // leads to two calls.
                    for (Item* a : j->GetAdjacentItems()) {
                        if (a->Data().Type() == adjacent->AdjacentType())
                            record.ScoreItem(*j, adjacent->Value(), PointType::Junk, false);
                    }
                }
            }
        }
        // Comes after the rules because the 0 for junk beside a void rune has to be the last word
        // on that piece.
        if (voidSeen) {
            for (Item* item : inventory) {
                if (&item->Data() != voidRune) continue;
                for (Item* n : item->GetAdjacentItems()) {
                    if (n->Data().Type() == ItemType::Junk) record.ScoreItem(*n, 0, PointType::Junk, false);
                }
            }
        }
        return Describe(record);
    }

    std::vector<Card*> cards;
    int turned = 0;

private:
    // Mott, primary: every kind of junk rule; Pell: bonuses only, which count for both.
    void MakeSquires() {
        Data::SingleJunkRule::Fields single{{&ItemData("Nail")}, 2};
        rules.push_back(std::make_unique<Data::SingleJunkRule>("single", Data::JunkRule::Fields{}, single));
        rules.push_back(std::make_unique<Data::IdenticalJunkRule>("pairs", Data::JunkRule::Fields{},
                                                                  Data::IdenticalJunkRule::Fields{2, 3, false}));
        Data::AdjacentJunkRule::Fields beside{{&ItemData("Nail")}, 1, Constants::AdjacentRule::Type, ItemType::Weapon};
        rules.push_back(std::make_unique<Data::AdjacentJunkRule>("beside", Data::JunkRule::Fields{}, beside));
        auto bonus = [](ItemType a, ItemType b, int points) {
            Data::AdjacentItemBonus::Fields f;
            f.Type1 = a;
            f.Type2 = b;
            f.Bonus = points;
            return Data::AdjacentItemBonus(f);
        };
        Data::Squire::Fields m;
        // The squire only refers to the rules; `rules` keeps owning them.
        for (const auto& rule : rules) m.JunkRules.emplace_back(rule.get());
        m.AdjacentBonuses = {bonus(ItemType::Valuable, ItemType::Magic, 1)};
        mott = std::make_unique<Data::Squire>("Mott", std::move(m));
        Data::Squire::Fields p;
        p.AdjacentBonuses = {bonus(ItemType::Weapon, ItemType::Armour, 2), bonus(ItemType::Rune, ItemType::Junk, 1)};
        pell = std::make_unique<Data::Squire>("Pell", std::move(p));
    }

    // Declared before the squires and therefore destroyed after them, so their references to the
    // rules stay good until the end.
    std::vector<std::unique_ptr<Data::JunkRule>> rules;
    std::unique_ptr<Data::Squire> mott, pell;
};

// Two grids are tried: one built with the inventory at hand and one without it. Both must give the
// scene's answer for every item, including those out of play, and in the same order, since scoring
// depends on it.
TEST_F(NeighbourGridTest, EveryItemsNeighboursFromTheGridAreTheScenesInItsOrder) {
    for (const Tableau& t : Tableaus) {
        SCOPED_TRACE(t.what);
        Build(t);
        const std::vector<Item*> inventory = InventoryItems();
        const Platform::LayerMask items = Platform::LayerMask::FromLayer(Session().Factory().itemLayer);
        ItemBoxGrid matched, lookedUp;
        matched.Build(items, inventory);
        lookedUp.Build(items);
        size_t outOfPlay = 0, pairs = 0;
        for (Item* item : AllItems()) {
            const std::vector<Item*> expected = item->GetAdjacentItems();
            std::vector<Item*> fromGrid{nullptr};  // appended after what the list holds already
            item->GetAdjacentItems(matched, fromGrid);
            EXPECT_EQ(std::vector<Item*>(fromGrid.begin() + 1, fromGrid.end()), expected) << item->GetName();
            std::vector<Item*> fromLookups;
            item->GetAdjacentItems(lookedUp, fromLookups);
            EXPECT_EQ(fromLookups, expected) << item->GetName();
            outOfPlay += !item->GetGameObject().ActiveInHierarchy();
            pairs += expected.size();
        }
        // These checks guard the layouts themselves: comparing lists proves little if no item was
        // covered, no card lay sideways or hardly anything touched. `pairs` adds up the neighbours
        // of each item, so two touching items in play count twice.
        EXPECT_GT(outOfPlay, 0u) << "covered items taken out of play";
        EXPECT_GT(pairs, 10u) << "neighbours found";
        EXPECT_GT(turned, 0) << "turned cards";
        EXPECT_LT(inventory.size(), AllItems().size());
    }
}

TEST_F(NeighbourGridTest, AScoreUpdateLeavesTheEntriesOfTheStraightforwardScoring) {
    for (const Tableau& t : Tableaus) {
        SCOPED_TRACE(t.what);
        Build(t);
        ScoreManager& scores = Session().Scores();
        scores.UpdatePlayerScore(Player());
        const std::vector<std::string> expected = Straightforward();
        EXPECT_EQ(Describe(scores.GetPlayerScore(Player())), expected);
        // Again, on the record's reused storage, after the card being placed is confirmed.
        Session().Confirm(*cards.back());
        Session().Loop().RunFrame(0);
        scores.UpdatePlayerScore(Player());
        // Worked out anew, because confirming the card may have changed which items are in play.
        EXPECT_EQ(Describe(scores.GetPlayerScore(Player())), Straightforward());
        // Relies on Describe starting each entry with its type. It looks at the first list, so two
        // records that agree merely by lacking pairs or junk don't pass.
        const auto has = [&](const char* kind) {
            return std::any_of(expected.begin(), expected.end(), [&](const std::string& e) { return e.starts_with(kind); });
        };
        EXPECT_TRUE(has("Adjacent")) << "pairs scored";
        EXPECT_TRUE(has("Junk")) << "junk scored";
    }
}

}  // namespace
