// What the table tells a player about a pose: the requirement as an instruction and, for a
// refused pose, the refusing rule in a player's words.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game/data/requirement_words.h"
#include "game/screens/ui_tableau_screen.h"
#include "game/tableau/placement_refusal.h"
#include "tableau_fixture.h"

namespace {

using namespace Bagwright;
using Constants::ItemType;
using Constants::RequirementType;

// Compares player-facing wording with exact expected text, in two groups. Refusal rows run as
// separate parameterised tests: the fixture turns each into a requirement, which goes to
// PlacementRefusal with the row's rule and match count. Wording rows can carry exclusions too, so
// they are built by Make and looped over inside one test body, first for the general wording and
// then for the narrower text the tableau screen shows.
struct Refusal {
    PlacementRule rule;
    RequirementType type;
    int amount;
    std::vector<ItemType> including;
    // Items already matched; the words count what is still missing. An amount of 3 with 1 match
    // reads "Cover 2 more weapons", while with 0 matches the full amount is named and "more" is
    // left out.
    int matches;
    const char* words;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Refusal;
// without it a failing row would be printed as raw bytes.
void PrintTo(const Refusal& r, std::ostream* os) { *os << r.words; }

class RefusalWords : public TableauTest::TableauFixture, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusalWords, SayWhyInAPlayersWords) {
    const Refusal& r = GetParam();
    const Data::ItemRequirement requirement = Requirement(r.type, r.amount, r.including);
    EXPECT_EQ(PlacementRefusal(r.rule, &requirement, r.matches), r.words);
}

// The first three rows carry a requirement for 1 item, yet their words must not mention it: only
// MatchesRequirement draws on the amount, types and matches.
INSTANTIATE_TEST_SUITE_P(
    Placement, RefusalWords,
    ::testing::Values(Refusal{PlacementRule::None, RequirementType::Use, 1, {}, 0, ""},
                      Refusal{PlacementRule::OverlappingCard, RequirementType::Use, 1, {}, 0, "Must rest on your cards"},
                      Refusal{PlacementRule::AllItemsCovered, RequirementType::Use, 1, {}, 0, "Would half-cover an item"},
                      Refusal{PlacementRule::MatchesRequirement, RequirementType::Use, 2, {ItemType::Weapon}, 0,
                              "Cover 2 weapons"},
                      Refusal{PlacementRule::MatchesRequirement, RequirementType::Use, 3, {ItemType::Weapon}, 1,
                              "Cover 2 more weapons"},
                      Refusal{PlacementRule::MatchesRequirement, RequirementType::Use, 2,
                              {ItemType::Potion, ItemType::Magic}, 1, "Cover 1 more potion or magic item"},
                      Refusal{PlacementRule::MatchesRequirement, RequirementType::Use, 1, {}, 0, "Cover 1 item"}));

// The exclusions default to empty so that most rows can stop after `including`. Initialisation
// goes by position, so a row that excludes only named items still needs an empty {} for
// `excluding`.
struct Wording {
    const char* words;
    RequirementType type;
    int amount;
    std::vector<ItemType> including;
    std::vector<ItemType> excluding = {};
    std::vector<const char*> excludingItems = {};
};

class RequirementWords : public TableauTest::TableauFixture {
protected:
    static Data::ItemRequirement Make(const Wording& w) {
        Data::ItemRequirement::Fields f;
        f.Type = w.type;
        f.Amount = w.amount;
        f.Including = w.including;
        f.Excluding = w.excluding;
        // Passes on the address of the item ItemData returns, not a copy made here, so a misspelt
        // name is a lookup problem in the content rather than a wording failure.
        for (const char* name : w.excludingItems) f.ExcludingItems.emplace_back(&ItemData(name));
        return Data::ItemRequirement(std::move(f));
    }
};

TEST_F(RequirementWords, ReadAsAPlayerSaysThemWithWhatTheyLeaveOut) {
    // The amount decides singular or plural, and the last of several types is joined with "or". An
    // amount of 0 reads "Nothing needed" whatever is excluded.
    const Wording cases[] = {
        {"Cover 2 weapons or armour", RequirementType::Use, 2, {ItemType::Weapon, ItemType::Armour}},
        {"Cover 3 weapons, armour or valuables", RequirementType::Use, 3,
         {ItemType::Weapon, ItemType::Armour, ItemType::Valuable}},
        {"Have 1 magic item", RequirementType::Have, 1, {ItemType::Magic}},
        {"Have 2 items", RequirementType::Have, 2, {}},
        {"Cover 1 item, not junk", RequirementType::Use, 1, {}, {ItemType::Junk}},
        {"Cover 1 weapon, not the Long Sword", RequirementType::Use, 1, {ItemType::Weapon}, {}, {"Long Sword"}},
        // Excluded types count only while nothing is included, so only then are they named.
        {"Cover 1 weapon, not the Long Sword", RequirementType::Use, 1, {ItemType::Weapon}, {ItemType::Junk},
         {"Long Sword"}},
        {"Have 2 items, not valuables or the Sword", RequirementType::Have, 2, {}, {ItemType::Valuable}, {"Sword"}},
        {"Nothing needed", RequirementType::Have, 0, {}, {ItemType::Junk}},
    };
    for (const Wording& w : cases) EXPECT_EQ(Data::RequirementWords(Make(w)), w.words);
}

TEST_F(RequirementWords, TheTableSaysWhatToCoverAndNothingElse) {
    EXPECT_EQ(UITableauScreen::RequirementText(nullptr), "");
    // Make ignores `words`, so they are left empty here. Having items asks for no covering, and
    // covering 0 items asks for nothing, so both must leave the table's text blank.
    const Wording none[] = {{"", RequirementType::Have, 2, {ItemType::Weapon}}, {"", RequirementType::Use, 0, {}}};
    for (const Wording& w : none) {
        const Data::ItemRequirement r = Make(w);
        EXPECT_EQ(UITableauScreen::RequirementText(&r), "");
    }
    const Data::ItemRequirement use = Make({"", RequirementType::Use, 2, {ItemType::Weapon, ItemType::Armour}});
    EXPECT_EQ(UITableauScreen::RequirementText(&use), "Cover 2 weapons or armour");
}

}  // namespace
