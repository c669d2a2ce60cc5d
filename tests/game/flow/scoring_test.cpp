// Scoring on real tableaus: a point per item, neighbouring pairs counted once (identical
// items, runes, every squire's bonuses), junk at -1 as the primary squire's rules reshape it,
// the void rune applied last, the quest's re-valuation, and the breakdown the screens show.
// Each case is a card drawn as rows of letters.
#include <gtest/gtest.h>

#include <functional>

#include "flow_tableau.h"
#include "framework/core/logger.h"
#include "game/data/item_type_penalty_quest.h"
#include "game/data/junk_rule.h"
#include "game/flow/score_text_pair.h"
#include "game/util/util.h"
#include "platform/storage/preferences.h"
#include "support/log_capture.h"

namespace {

using namespace Bagwright;
using Constants::ItemType;
using Constants::PointType;
using Platform::Ref;
using TestSupport::FlowTableau;
using Entries = std::vector<std::string>;

/// Letters of the cases: S sword and D dagger (weapons), A shield and H helmet (armour),
/// N nail and B boot (junk), R fire rune and I ice rune, V the void rune, P potion, G gold,
/// M spell book.
void DefineLegend(FlowTableau& t) {
    t.Define('S', "Sword", ItemType::Weapon);
    t.Define('D', "Dagger", ItemType::Weapon);
    t.Define('A', "Shield", ItemType::Armour);
    t.Define('H', "Helmet", ItemType::Armour);
    t.Define('N', "Nail", ItemType::Junk);
    t.Define('B', "Boot", ItemType::Junk);
    t.Define('R', "Fire Rune", ItemType::Rune);
    t.Define('I', "Ice Rune", ItemType::Rune);
    t.Define('P', "Potion", ItemType::Potion);
    t.Define('G', "Gold", ItemType::Valuable);
    t.Define('M', "Spell Book", ItemType::Magic);
}

// Leaves the item fields unset, so the bonus goes by type alone: weapon with armour covers sword
// or dagger beside shield or helmet. The order of the two types is free, as the "AS." case shows.
Data::AdjacentItemBonus TypeBonus(ItemType a, ItemType b, int bonus) {
    Data::AdjacentItemBonus::Fields f;
    f.Type1 = a;
    f.Type2 = b;
    f.Bonus = bonus;
    return Data::AdjacentItemBonus(f);
}

// Ties the bonus to two particular records rather than their types. It is built from the addresses
// of the arguments, so pass records the tableau holds, as `t.Record` gives, and not temporaries.
Data::AdjacentItemBonus ItemBonus(const Data::Item& a, const Data::Item& b, int bonus) {
    Data::AdjacentItemBonus::Fields f;
    f.Item1 = &a;
    f.Item2 = &b;
    f.Bonus = bonus;
    return Data::AdjacentItemBonus(f);
}

using Rules = std::vector<Ref<const Data::JunkRule>>;

// Junk rule that gives each listed piece a fixed value wherever it lies. The letters are looked up
// with `t.Record`, so they must be defined on this tableau first. Unlisted junk keeps its -1.
const Data::JunkRule& Single(FlowTableau& t, std::vector<char> listed, int value) {
    Data::SingleJunkRule::Fields f;
    for (char c : listed) f.MatchingItems.emplace_back(&t.Record(c));
    f.Value = value;
    return t.MakeRule<Data::SingleJunkRule>(Data::JunkRule::Fields{}, f);
}

// Rule for sets of pieces of one record. With `orMore` false each set takes exactly `count`
// pieces: count 2 turns five nails into two sets and a leftover. With `orMore` true the pieces
// join in a single set once there are at least `count`: count 3 turns four nails into one set of
// four.
const Data::JunkRule& Identical(FlowTableau& t, int count, int value, bool orMore) {
    return t.MakeRule<Data::IdenticalJunkRule>(Data::JunkRule::Fields{}, Data::IdenticalJunkRule::Fields{count, value, orMore});
}

// Rule that re-values a listed piece according to what touches it. `type` matters for
// `AdjacentRule::Type`, so the cases with the other two rules leave it at None.
const Data::JunkRule& Adjacent(FlowTableau& t, std::vector<char> listed, int value, Constants::AdjacentRule rule,
                               ItemType type = ItemType::None) {
    Data::AdjacentJunkRule::Fields f;
    for (char c : listed) f.MatchingItems.emplace_back(&t.Record(c));
    f.Value = value;
    f.Rule = rule;
    f.AdjacentType = type;
    return t.MakeRule<Data::AdjacentJunkRule>(Data::JunkRule::Fields{}, f);
}

// One row of a table test. The card has four rows of three letters, where a dot is an empty cell.
// The same tableau is described twice, by its entries and by its total, so a wrong sum shows up
// even when the entries match.
struct Case {
    const char* what;
    std::vector<std::string> card;
    /// Gives the player its squires (none: one squire without rules or bonuses).
    std::function<void(FlowTableau&, Data::Player&)> squires;
    // Each entry reads kind, signed value, then the items with their (column,row) on their own
    // card: "Junk -1 N(2,3)" is the nail in the last column of the bottom row. The comparison
    // includes the order of entries, so a change in the order of the scoring steps fails here too.
    Entries expected;
    int total;
};

// Holds the log alone. The tableau is made inside `Run`, so cases that share a test body share no
// squires, cards or rules.
class ScoringTest : public ::testing::Test {
protected:
    // Sets up one case on a fresh tableau, scores it once and compares the result. The checks are
    // EXPECT, so a failing case is reported by its `what` and the following ones still run.
    void Run(const Case& c) {
        FlowTableau t;
        DefineLegend(t);
        Data::Player& player = t.Player();
        if (c.squires) {
            // The callback gets the tableau as well as the player because squires, rules and
            // records are made there. They belong to this run's tableau and must not be kept
            // beyond it.
            c.squires(t, player);
        } else {
            // Without a callback the player still gets one squire, an empty one, so there is a
            // primary squire but no rule or bonus. The results are then the plain values: +1 an
            // item, +1 a pair, -1 a piece of junk.
            player.Squires = {&t.MakeSquire({})};
        }
        t.Lay(c.card);
        t.Scores().UpdatePlayerScore(player);
        EXPECT_EQ(t.Entries(), c.expected) << c.what;
        EXPECT_EQ(t.Scores().GetPlayerScore(player).Total(), c.total) << c.what;
    }

    TestSupport::LogCapture log;  // the score dump after every update
};

TEST_F(ScoringTest, ItemsAndNeighbouringPairs) {
    // In the first case the swords give 1 + 1, their pair 1 and the nail -1, which makes 2. Pairs
    // need a shared edge, so the diagonal swords stay at 2. In the row of three the middle sword
    // belongs to two pairs, giving 3 + 2 = 5. Identical junk gets no pair point, hence -2 for two
    // nails.
    const Case cases[] = {
        {"identical swords side by side, junk elsewhere",
         {"SS.", "...", "...", "..N"}, nullptr,
         {"Item +1 S(0,0)", "Item +1 S(1,0)", "Adjacent +1 S(0,0) S(1,0)", "Junk -1 N(2,3)"}, 2},
        {"identical swords one above the other",
         {"S..", "S..", "...", "..."}, nullptr,
         {"Item +1 S(0,0)", "Item +1 S(0,1)", "Adjacent +1 S(0,0) S(0,1)"}, 3},
        {"identical swords diagonal: no pair",
         {"S..", ".S.", "...", "..."}, nullptr,
         {"Item +1 S(0,0)", "Item +1 S(1,1)"}, 2},
        {"different weapons side by side: no pair",
         {"SD.", "...", "...", "..."}, nullptr,
         {"Item +1 S(0,0)", "Item +1 D(1,0)"}, 2},
        {"a row of three identical swords: two pairs, each once",
         {"SSS", "...", "...", "..."}, nullptr,
         {"Item +1 S(0,0)", "Item +1 S(1,0)", "Item +1 S(2,0)", "Adjacent +1 S(0,0) S(1,0)",
          "Adjacent +1 S(1,0) S(2,0)"}, 5},
        {"two different runes",
         {"RI.", "...", "...", "..."}, nullptr,
         {"Item +1 R(0,0)", "Item +1 I(1,0)", "Adjacent +1 R(0,0) I(1,0)"}, 3},
        {"two copies of one rune: +1, not +2",
         {"RR.", "...", "...", "..."}, nullptr,
         {"Item +1 R(0,0)", "Item +1 R(1,0)", "Adjacent +1 R(0,0) R(1,0)"}, 3},
        {"identical junk side by side: no pair",
         {"NN.", "...", "...", "..."}, nullptr,
         {"Junk -1 N(0,0)", "Junk -1 N(1,0)"}, -2},
    };
    for (const Case& c : cases) Run(c);
}

TEST_F(ScoringTest, SquireAdjacencyBonuses) {
    // Returns a callback for the `squires` field. The bonus is captured by value because the
    // callback runs later, inside `Run`, when the parameter of this lambda no longer exists.
    auto weaponArmour = [](int bonus) {
        return [bonus](FlowTableau& t, Data::Player& p) {
            p.Squires = {&t.MakeSquire({.AdjacentBonuses = {TypeBonus(ItemType::Weapon, ItemType::Armour, bonus)}})};
        };
    };
    // "ASH" shows that a bonus is given per pair and not per item: three items at 1 plus two pairs
    // at 2 make 7, with the sword counted in both pairs.
    const Case cases[] = {
        {"weapon beside armour", {"SA.", "...", "...", "..."}, weaponArmour(2),
         {"Item +1 S(0,0)", "Item +1 A(1,0)", "Adjacent +2 S(0,0) A(1,0)"}, 4},
        {"armour first in the inventory: the pair matches in either order", {"AS.", "...", "...", "..."},
         weaponArmour(2), {"Item +1 A(0,0)", "Item +1 S(1,0)", "Adjacent +2 A(0,0) S(1,0)"}, 4},
        {"a weapon between two armours: two pairs", {"ASH", "...", "...", "..."}, weaponArmour(2),
         {"Item +1 A(0,0)", "Item +1 S(1,0)", "Item +1 H(2,0)", "Adjacent +2 A(0,0) S(1,0)",
          "Adjacent +2 S(1,0) H(2,0)"}, 7},
        {"a bonus of -1 on identical items cancels their +1: no entry", {"SS.", "...", "...", "..."},
         [](FlowTableau& t, Data::Player& p) {
             // The pair is worth 1 for being identical and -1 from the bonus. The sum of 0 leaves
             // no Adjacent entry at all, unlike junk, where a value of 0 keeps its entry.
             p.Squires = {&t.MakeSquire({.AdjacentBonuses = {ItemBonus(t.Record('S'), t.Record('S'), -1)}})};
         },
         {"Item +1 S(0,0)", "Item +1 S(1,0)"}, 2},
        {"a rune bonus adds to the runes' own point", {"RI.", "...", "...", "..."},
         [](FlowTableau& t, Data::Player& p) {
             // The squire's bonus is added to the rune pair's own point instead of replacing it: 1
             // + 2 = 3 for the pair, and 5 with the two runes.
             p.Squires = {&t.MakeSquire({.AdjacentBonuses = {TypeBonus(ItemType::Rune, ItemType::Rune, 2)}})};
         },
         {"Item +1 R(0,0)", "Item +1 I(1,0)", "Adjacent +3 R(0,0) I(1,0)"}, 5},
        {"the second squire's bonus applies", {"SA.", "...", "...", "..N"},
         [](FlowTableau& t, Data::Player& p) {
             // The second squire brings a bonus and a junk rule, and just the bonus counts. The
             // total is 1 + 1 + 3 - 1 = 4; had its rule for nails applied, the nail would be +5
             // and the total 10.
             p.Squires = {&t.MakeSquire({}),
                          &t.MakeSquire({.JunkRules = {&Single(t, {'N'}, 5)},
                                         .AdjacentBonuses = {TypeBonus(ItemType::Weapon, ItemType::Armour, 3)}})};
         },
         {"Item +1 S(0,0)", "Item +1 A(1,0)", "Adjacent +3 S(0,0) A(1,0)", "Junk -1 N(2,3)"}, 4},
        {"the first matching bonus over the squires in order wins", {"SA.", "...", "...", "..."},
         [](FlowTableau& t, Data::Player& p) {
             // Three bonuses are tried in turn. The first needs a potion and is passed over, the
             // second matches with 1, and the search ends there. The 4 of the second squire is
             // neither added nor preferred for being larger.
             p.Squires = {&t.MakeSquire({.AdjacentBonuses = {TypeBonus(ItemType::Potion, ItemType::Armour, 9),
                                                              TypeBonus(ItemType::Weapon, ItemType::Armour, 1)}}),
                          &t.MakeSquire({.AdjacentBonuses = {TypeBonus(ItemType::Weapon, ItemType::Armour, 4)}})};
         },
         {"Item +1 S(0,0)", "Item +1 A(1,0)", "Adjacent +1 S(0,0) A(1,0)"}, 3},
    };
    for (const Case& c : cases) Run(c);
}

TEST_F(ScoringTest, JunkRulesOfThePrimarySquire) {
    // Wraps a rule maker into a callback that gives the player one squire with that rule. The rule
    // is made when the callback runs, since it has to be built on the tableau of its own case,
    // which does not exist while the table is written.
    auto primary = [](std::function<const Data::JunkRule&(FlowTableau&)> rule) {
        return [rule](FlowTableau& t, Data::Player& p) { p.Squires = {&t.MakeSquire({.JunkRules = {&rule(t)}})}; };
    };
    using Rule = Constants::AdjacentRule;
    // Pieces that join a set lose their single entries, and the set counts once. The five nails
    // with sets of two give 3 + 3 - 1 = 5: sets fill in reading order, so N(0,3) is left over, and
    // leftovers are listed ahead of the sets. Four nails under "three or more" give 4 in total,
    // not 4 each. A piece re-valued to 0 keeps its entry, as with the nail and boot side by side.
    const Case cases[] = {
        {"a single rule re-values listed junk only", {"N.N", "...", "...", "B.."},
         primary([](FlowTableau& t) -> const Data::JunkRule& { return Single(t, {'N'}, 2); }),
         {"Junk +2 N(0,0)", "Junk +2 N(2,0)", "Junk -1 B(0,3)"}, 3},
        {"sets of two identical pieces; the fifth stays single", {"N.N", "...", "N.N", "N.."},
         primary([](FlowTableau& t) -> const Data::JunkRule& { return Identical(t, 2, 3, false); }),
         {"Junk -1 N(0,3)", "Junk +3 N(0,0) N(2,0)", "Junk +3 N(0,2) N(2,2)"}, 5},
        {"sets are of one record: nail and boot never pair", {"N.B", "...", "...", "..."},
         primary([](FlowTableau& t) -> const Data::JunkRule& { return Identical(t, 2, 3, false); }),
         {"Junk -1 N(0,0)", "Junk -1 B(2,0)"}, -2},
        {"three or more: two pieces stay single", {"N.N", "...", "...", "..."},
         primary([](FlowTableau& t) -> const Data::JunkRule& { return Identical(t, 3, 4, true); }),
         {"Junk -1 N(0,0)", "Junk -1 N(2,0)"}, -2},
        {"three or more: four pieces become one entry", {"N.N", "...", "N.N", "..."},
         primary([](FlowTableau& t) -> const Data::JunkRule& { return Identical(t, 3, 4, true); }),
         {"Junk +4 N(0,0) N(2,0) N(0,2) N(2,2)"}, 4},
        {"listed junk beside a weapon", {"NS.", "...", "...", "..."},
         primary([](FlowTableau& t) -> const Data::JunkRule& { return Adjacent(t, {'N'}, 2, Rule::Type, ItemType::Weapon); }),
         {"Item +1 S(1,0)", "Junk +2 N(0,0)"}, 3},
        {"listed junk with only a diagonal weapon", {"N..", ".S.", "...", "..."},
         primary([](FlowTableau& t) -> const Data::JunkRule& { return Adjacent(t, {'N'}, 2, Rule::Type, ItemType::Weapon); }),
         {"Item +1 S(1,1)", "Junk -1 N(0,0)"}, 0},
        {"identical neighbours", {"NN.", "..N", "...", "..."},
         primary([](FlowTableau& t) -> const Data::JunkRule& { return Adjacent(t, {'N'}, 1, Rule::Identical); }),
         {"Junk +1 N(0,0)", "Junk +1 N(1,0)", "Junk -1 N(2,1)"}, 1},
        {"any listed neighbour", {"NB.", "..N", "...", "..."},
         primary([](FlowTableau& t) -> const Data::JunkRule& { return Adjacent(t, {'N', 'B'}, 0, Rule::AnyMatching); }),
         {"Junk 0 N(0,0)", "Junk 0 B(1,0)", "Junk -1 N(2,1)"}, -1},
        {"a listed item that is no junk gains a junk entry of its own", {"SA.", "...", "...", "..."},
         primary([](FlowTableau& t) -> const Data::JunkRule& { return Adjacent(t, {'S'}, -2, Rule::Type, ItemType::Armour); }),
         {"Item +1 S(0,0)", "Item +1 A(1,0)", "Junk -2 S(0,0)"}, 0},
        {"the second squire's junk rules do not apply", {"N..", "...", "...", "..."},
         [](FlowTableau& t, Data::Player& p) {
             // The nail would be worth 5 if the rules of both squires were read. It stays at -1
             // because junk rules come from the first squire in the list, here an empty one.
             p.Squires = {&t.MakeSquire({}), &t.MakeSquire({.JunkRules = {&Single(t, {'N'}, 5)}})};
         },
         {"Junk -1 N(0,0)"}, -1},
        {"rules apply in list order: the later one has the last word", {"N..", "...", "...", "..."},
         [](FlowTableau& t, Data::Player& p) {
             // Both rules list the nail. The second overwrites the 5 with 2; the values are not
             // summed, and the larger one gets no preference.
             p.Squires = {&t.MakeSquire({.JunkRules = {&Single(t, {'N'}, 5), &Single(t, {'N'}, 2)}})};
         },
         {"Junk +2 N(0,0)"}, 2},
    };
    for (const Case& c : cases) Run(c);
}

TEST_F(ScoringTest, TheVoidRuneHasTheLastWordOnJunkBesideIt) {
    // The rune works after the junk rules, so it also wipes out what they granted. For a set, one
    // touching piece is enough to bring the whole entry to 0, and each touching piece also gets an
    // entry of its own at 0. In "NVN" both nails touch, so there are two such entries; with N(2,2)
    // out of reach there is one. The total is 1 either way, from the rune itself.
    const Case cases[] = {
        {"junk beside the void rune", {"NV.", "...", "..B", "..."}, nullptr,
         {"Item +1 V(1,0)", "Junk 0 N(0,0)", "Junk -1 B(2,2)"}, 0},
        {"even junk a rule valued at 3", {"NV.", "...", "...", "..."},
         [](FlowTableau& t, Data::Player& p) { p.Squires = {&t.MakeSquire({.JunkRules = {&Single(t, {'N'}, 3)}})}; },
         {"Item +1 V(1,0)", "Junk 0 N(0,0)"}, 1},
        {"a diagonal void rune changes nothing", {"N..", ".V.", "...", "..."}, nullptr,
         {"Item +1 V(1,1)", "Junk -1 N(0,0)"}, 0},
        {"a set of two with both pieces beside the void rune is worth 0", {"NVN", "...", "...", "..."},
         [](FlowTableau& t, Data::Player& p) { p.Squires = {&t.MakeSquire({.JunkRules = {&Identical(t, 2, 3, false)}})}; },
         {"Item +1 V(1,0)", "Junk 0 N(0,0) N(2,0)", "Junk 0 N(0,0)", "Junk 0 N(2,0)"}, 1},
        {"a set of two with one piece beside the void rune is worth 0 as a whole", {"NV.", "...", "..N", "..."},
         [](FlowTableau& t, Data::Player& p) { p.Squires = {&t.MakeSquire({.JunkRules = {&Identical(t, 2, 3, false)}})}; },
         {"Item +1 V(1,0)", "Junk 0 N(0,0) N(2,2)", "Junk 0 N(0,0)"}, 1},
        {"a set of three with one piece beside the void rune is worth 0 as a whole", {"NV.", "...", "..N", "N.."},
         [](FlowTableau& t, Data::Player& p) { p.Squires = {&t.MakeSquire({.JunkRules = {&Identical(t, 3, 3, true)}})}; },
         {"Item +1 V(1,0)", "Junk 0 N(0,0) N(2,2) N(0,3)", "Junk 0 N(0,0)"}, 1},
        {"a set away from the void rune keeps its value; the leftover piece beside it is 0",
         {"NV.", "...", "B.B", "..."},
         [](FlowTableau& t, Data::Player& p) { p.Squires = {&t.MakeSquire({.JunkRules = {&Identical(t, 2, 3, false)}})}; },
         {"Item +1 V(1,0)", "Junk 0 N(0,0)", "Junk +3 B(0,2) B(2,2)"}, 4},
    };
    for (const Case& c : cases) Run(c);
}

TEST_F(ScoringTest, NeighboursOnOtherCardsAndOutsideTheBagCount) {
    FlowTableau t;
    DefineLegend(t);
    Data::Player& player = t.Player();
    player.Squires = {&t.MakeSquire({})};
    // The second argument of `Lay` is the card's place on the tableau, counted in cells. Cards are
    // three wide, so a card at x = 3 starts right beside this one.
    t.Lay({"..S", "...", "...", "..."}, {0, 0});
    t.Lay({"S..", "...", "...", "..."}, {3, 0});          // its left column meets the first card's right one
    // Four rows up from the second card, the bottom row of this one meets that card's top row:
    // S(0,3) here touches S(0,0) there. The `false` leaves the card out of the player's bag.
    t.Lay({"...", "...", "...", "S.."}, {3, 4}, false);   // above the second card, still being placed
    t.Scores().UpdatePlayerScore(player);
    // Coordinates in the entries are relative to each item's own card, so S(2,0) and S(0,0) are
    // neighbours across the card edge. Three swords touch in two pairs, but just two have an Item
    // entry.
    EXPECT_EQ(t.Entries(), (Entries{"Item +1 S(2,0)", "Item +1 S(0,0)", "Adjacent +1 S(2,0) S(0,0)",
                                    "Adjacent +1 S(0,0) S(0,3)"}))
        << "the card being placed scores no item of its own, but its neighbours pair with it";
}

TEST_F(ScoringTest, TheQuestReValuesItsItemType) {
    Platform::Preferences::OpenInMemory();
    FlowTableau t;
    DefineLegend(t);
    Data::Player& player = t.Player();
    player.Squires = {&t.MakeSquire({.JunkRules = {&Identical(t, 2, 3, false)}})};
    // The two nails do not touch each other, yet they still form a set, because the identical rule
    // ignores position. The potions are apart too, so no pair entry mixes into the quest's
    // results.
    t.Lay({"P.N", "...", "..N", "P.."});

    t.Scores().UpdatePlayerScore(player);
    // `rfind` with position 0 can match at the very start alone, so this tests that the entry does
    // not begin with "Quest".
    for (const std::string& e : t.Entries()) EXPECT_EQ(e.rfind("Quest", 0), std::string::npos) << "no quest: " << e;

    // The quest is read from the board at each update, so setting it here affects the next call
    // without touching the squires or the card.
    t.Boards().Board()->Quest = std::make_unique<Data::ItemTypePenaltyQuest>(
        "quest_potions", Data::Quest::Fields{}, Data::ItemTypePenaltyQuest::Fields{ItemType::Potion, -2, 20});
    t.Scores().UpdatePlayerScore(player);
    // The potions' Item entries turn into Quest entries in the same place instead of gaining a
    // second entry beside them. That is why Quest leads the breakdown, with -2 - 2 = -4, and no
    // Items line is left.
    EXPECT_EQ(t.Entries(), (Entries{"Quest -2 P(0,0)", "Quest -2 P(0,3)", "Junk +3 N(2,0) N(2,2)"}));
    EXPECT_EQ(t.Scores().GetPlayerScore(player).GetBreakdownString(), "Quest: -4\nJunk: +3\n");

    // Assigning a new quest destroys the previous one. The potions are back at +1 after the next
    // update, so nothing of the old re-valuation stays in the record.
    t.Boards().Board()->Quest = std::make_unique<Data::ItemTypePenaltyQuest>(
        "quest_junk", Data::Quest::Fields{}, Data::ItemTypePenaltyQuest::Fields{ItemType::Junk, -5, 20});
    t.Scores().UpdatePlayerScore(player);
    // The set keeps its +3 and the penalties are added after it, one per nail. The items of this
    // tableau then come to 1 + 1 + 3 - 5 - 5 = -5.
    EXPECT_EQ(t.Entries(), (Entries{"Item +1 P(0,0)", "Item +1 P(0,3)", "Junk +3 N(2,0) N(2,2)", "Quest -5 N(2,0)",
                                    "Quest -5 N(2,2)"}))
        << "junk folded into a set has no single entry: each piece gets a new quest entry";
}

TEST_F(ScoringTest, TheRecordIsRebuiltInPlace) {
    FlowTableau t;
    DefineLegend(t);
    Data::Player& player = t.Player();
    player.Squires = {&t.MakeSquire({})};
    t.Scores().UpdatePlayerScore(player);
    // Held by reference across the later updates, as other code may hold a record. The update must
    // therefore refill this object and not put a new one in its place.
    PlayerScore& held = t.Scores().GetPlayerScore(player);
    EXPECT_EQ(held.Total(), 0);
    t.Lay({"SS.", "...", "...", "..."});
    t.Scores().UpdatePlayerScore(player);
    EXPECT_EQ(&t.Scores().GetPlayerScore(player), &held);
    EXPECT_EQ(held.Total(), 3) << "the holder sees the new entries";
    // Scores the unchanged card a second time. The list must still have its two items and one
    // pair, not those three entries on top of the earlier ones.
    t.Scores().UpdatePlayerScore(player);
    EXPECT_EQ(held.Scores.size(), 3u) << "an update starts from an empty list";
}

TEST_F(ScoringTest, TheBreakdownFollowsTheFirstEntryOfEachKind) {
    FlowTableau t;
    DefineLegend(t);
    Data::Player& player = t.Player();
    player.Squires = {&t.MakeSquire({.AdjacentBonuses = {TypeBonus(ItemType::Weapon, ItemType::Armour, 2)}})};
    // The sword and shield touch and earn the bonus of 2. The potion above the spell book and the
    // gold above the nail touch as well, but match neither the bonus nor each other, so they add
    // no pair. Five items, one pair and one nail give 5 + 2 - 1 = 6.
    t.Lay({"SA.", "...", "P.G", "M.N"});
    t.Scores().UpdatePlayerScore(player);
    const PlayerScore& record = t.Scores().GetPlayerScore(player);
    EXPECT_EQ(record.GetBreakdownString(), "Items: +5\nAdjacent items: +2\nJunk: -1\n");
    EXPECT_EQ(record.GetBreakdown(),
              (PlayerScore::Breakdown{{PointType::Item, 5}, {PointType::Adjacent, 2}, {PointType::Junk, -1}}));
    const std::vector<ScoreTextPair> pairs = record.GetBreakdownStrings();
    // ASSERT and not EXPECT, because the next lines index into the list and would read past its
    // end if it were short.
    ASSERT_EQ(pairs.size(), 3u);
    EXPECT_EQ(pairs[1].Text, "Adjacent items");
    EXPECT_EQ(pairs[1].Score, 2);
    EXPECT_EQ(record.Total(), 6);
}

TEST_F(ScoringTest, WinningNeedsTheWinScore) {
    FlowTableau t;
    Data::Player& player = t.Player();
    // Hides the `Case` at the top of the file within this test, which needs neither a card nor
    // squires.
    struct Case {
        int total;
        bool won;
    };
    // The threshold is 25 and is included: 24 does not win, 25 and 26 do.
    for (const Case c : {Case{25, true}, Case{24, false}, Case{26, true}}) {
        PlayerScore& record = t.Scores().GetPlayerScore(player);
        // Writes a single entry straight into the record, which sets the total without laying a
        // card. No update may follow before the check, since it would rebuild the list and drop
        // this entry.
        record.Scores = {TableauPoint(c.total, PointType::Item, TableauPoint::ItemList{})};
        EXPECT_EQ(t.Scores().CheckPlayerWon(player), c.won) << c.total;
    }
    // The lookup by index and the lookup by player must lead to the same object, not to two equal
    // ones.
    EXPECT_EQ(t.Scores().GetPlayerScore(0), &t.Scores().GetPlayerScore(player));
}

TEST_F(ScoringTest, EveryUpdateLogsEachRecord) {
    Pellmont::Logger::ScopedSwitch logging(true);
    FlowTableau t(2);
    DefineLegend(t);
    for (int i = 0; i < 2; ++i) t.Player(i).Squires = {&t.MakeSquire({})};
    t.Lay({"SS.", "...", "...", "..."});
    t.Scores().UpdatePlayerScore(t.Player(0));
    t.Scores().UpdatePlayerScore(t.Player(1));
    // The lines below read the last two log entries, so the size has to be checked first or they
    // could reach before the start of the list.
    ASSERT_GE(log.Entries().size(), 3u);
    const std::string& last = log.Entries().back().text;
    // An update logs the records in player order, so the last two entries are player 0 and player
    // 1, both from the second call. Player 0 shows up there although player 1 was the one updated.
    // Its 3 is two swords plus their pair.
    EXPECT_NE(log.Entries()[log.Entries().size() - 2].text.find("Player 0 score: 3\n\t Items: +2\nAdjacent items: +1\n\n"),
              std::string::npos)
        << log.Dump();
    // A record without entries has an empty breakdown, so nothing stands between the tab and the
    // newline.
    EXPECT_NE(last.find("Player 1 score: 0\n\t \n"), std::string::npos) << log.Dump();
}

TEST_F(ScoringTest, AnUnsetVoidRuneIsReportedAtStartUp) {
    Pellmont::Logger::ScopedSwitch logging(true);
    TestSupport::TestScene scene;
    // A bare score manager in an empty scene, with no void rune assigned to it. The error must
    // appear as the component is added: the test runs no step before looking at the log.
    scene.Scene().CreateObject("Scores").AddComponent<ScoreManager>();
    EXPECT_EQ(log.Count(Platform::LogLevel::Error, "Void Rune"), 1u) << log.Dump();
}

TEST(ScoreTextTest, SignedNumbersAndLabels) {
    EXPECT_EQ(Util::ToStringWithSign(4), "+4");
    EXPECT_EQ(Util::ToStringWithSign(-2), "-2");
    // Zero takes no sign, which is why re-valued junk reads "Junk 0" in the entries above.
    EXPECT_EQ(Util::ToStringWithSign(0), "0");
    EXPECT_EQ(TableauPoint(-3, PointType::Junk, TableauPoint::ItemList{}).GetDisplayText(), "-3");
    EXPECT_EQ(ScoreTextPair(PointType::Quest, 1).Text, "Quest");
    // 9 is no named point type. The label falls back to a fixed text, so a bad value still gives
    // something to show.
    EXPECT_EQ(ScoreTextPair(static_cast<PointType>(9), 1).Text, "unknown");
    // The flag follows the type when it is not given: set for Adjacent, clear for Junk. The longer
    // constructor sets it explicitly, so a Junk entry can carry it as well.
    EXPECT_TRUE(TableauPoint(1, PointType::Adjacent, TableauPoint::ItemList{}).IsAdjacent);
    EXPECT_FALSE(TableauPoint(1, PointType::Junk, TableauPoint::ItemList{}).IsAdjacent);
    EXPECT_TRUE(TableauPoint(1, PointType::Junk, true, TableauPoint::ItemList{}).IsAdjacent);
}

}  // namespace
