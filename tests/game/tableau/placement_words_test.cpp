// What the table tells a player about a pose: the requirement as an instruction and, for a
// refused pose, the refusing rule in a player's words.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game/screens/ui_tableau_screen.h"
#include "game/tableau/placement_refusal.h"
#include "tableau_fixture.h"

namespace {

using namespace Bagwright;
using Constants::ItemType;
using Constants::RequirementType;

// `matches` is how many fitting items the pose already covers. The words count what is still
// lacking: an amount of 3 with 1 match reads "Cover 2 more weapons", while with 0 matches the full
// amount is named and "more" is left out.
struct Refusal {
    PlacementRule rule;
    RequirementType type;
    int amount;
    std::vector<ItemType> including;
    int matches;
    const char* words;
};
void PrintTo(const Refusal& r, std::ostream* os) { *os << r.words; }

// The fixture already derives from `::testing::Test`, so the parameter comes in through
// `WithParamInterface`; `TestWithParam` would add a second `Test` base.
class RefusalWords : public TableauTest::TableauFixture, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusalWords, SayWhyInAPlayersWords) {
    const Refusal& r = GetParam();
    // A local, because the refusal takes the requirement by pointer; it outlives the call.
    const Data::ItemRequirement requirement = Requirement(r.type, r.amount, r.including);
    EXPECT_EQ(PlacementRefusal(r.rule, &requirement, r.matches), r.words);
}

// Only the MatchesRequirement rows vary the amount, types and matches. An empty type list reads as
// "item", and two types are joined with "or". No name generator is given, so googletest numbers
// the cases in this order.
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

class RequirementWords : public TableauTest::TableauFixture {};

TEST_F(RequirementWords, NameTypesAndExclusions) {
    // No requirement and a Have requirement both give an empty text, since neither asks the player
    // to cover anything.
    EXPECT_EQ(UITableauScreen::RequirementText(nullptr), "");
    const Data::ItemRequirement have = Requirement(RequirementType::Have, 2);
    EXPECT_EQ(UITableauScreen::RequirementText(&have), "");
    const Data::ItemRequirement any = Requirement(RequirementType::Use, 2);
    EXPECT_EQ(UITableauScreen::RequirementText(&any), "Cover 2 item");
    Data::ItemRequirement::Fields f;
    // Filled in by hand because the fixture's `Requirement` helper sets no exclusions.
    f.Type = RequirementType::Use;
    f.Amount = 1;
    f.Including = {ItemType::Weapon};
    f.Excluding = {ItemType::Junk};
    // A pointer into the suite's content, which stays loaded until the last test of the suite has
    // ended.
    f.ExcludingItems = {&ItemData("Long Sword")};
    const Data::ItemRequirement picky(std::move(f));
    // Excluded items are named before excluded types. The sword's name is read from the content,
    // so the check holds whatever its display name is.
    EXPECT_EQ(UITableauScreen::RequirementText(&picky),
              "Cover 1 Weapon (No " + ItemData("Long Sword").DisplayName() + " or Junk)");
}

}  // namespace
