// The placement rules on drawn tableaus, as a player meets them: one table of cases per rule.
// A card laid at lattice point (x, y) covers the world cells of columns x..x+2 and rows
// y-3..y; its cell (cx, cy) lies on world cell (x + cx, y - cy). Turned cards are noted.
#include <optional>

#include <gtest/gtest.h>

#include "game/tableau/card_placement.h"
#include "platform/scene/enum_names.h"
#include "tableau_fixture.h"

namespace {

using namespace Bagwright;
using namespace TableauTest;
using Constants::ItemType;
using Constants::RequirementType;

struct RuleCase {
    const char* name;
    std::vector<Laid> before;
    Laid next;
    PlacementRule expected;
    std::optional<Data::ItemRequirement> requirement = std::nullopt;
    bool startingCards = false;
};

class PlacementRulesTest : public TableauFixture {
protected:
    void Run(const std::vector<RuleCase>& cases) {
        for (const RuleCase& c : cases) {
            SCOPED_TRACE(c.name);
            StartSession();
            PlaceAll(c.before);
            Player().IsPlacingStartingCards = c.startingCards;
            if (c.requirement) Session().Placement().SetActiveRequirement(*c.requirement);
            Card& next = Lay(c.next);
            const PlacementRule got = Check(next);
            EXPECT_EQ(got, c.expected) << c.name << ": got " << Platform::EnumName(got) << ", expected "
                                       << Platform::EnumName(c.expected);
            EXPECT_EQ(Session().Placement().Validate(next), c.expected == PlacementRule::None) << c.name;
            Session().Placement().ClearActiveRequirement();
        }
    }
};

const Laid RightColumnAtOrigin{"Right Column", {0, 0}};  // Coin at (2, 0), Tome at (2, -2)

TEST_F(PlacementRulesTest, TheFirstCardIsLegalAnywhereUnlessAUseRequirementAsksForCovering) {
    Run({
        {"first card", {}, {"Armoury", {7, -3}}, PlacementRule::None},
        {"first card turned, at the bottom", {}, {"Armoury", {-4, 2, 3, true}}, PlacementRule::None},
        {"first card, Have", {}, {"Armoury", {0, 0}}, PlacementRule::None, Requirement(RequirementType::Have, 5)},
        {"first card, Use", {}, {"Armoury", {0, 0}}, PlacementRule::MatchesRequirement,
         Requirement(RequirementType::Use, 1)},
    });
}

TEST_F(PlacementRulesTest, ASecondCardMustOverlapACardNotJustTouchIt) {
    Run({
        {"far away", {RightColumnAtOrigin}, {"Lone Sword", {9, 9}}, PlacementRule::OverlappingCard},
        {"sharing the right edge", {RightColumnAtOrigin}, {"Lone Sword", {3, 0}}, PlacementRule::OverlappingCard},
        {"sharing the top edge", {RightColumnAtOrigin}, {"Low Sword", {0, 4}}, PlacementRule::OverlappingCard},
        {"touching a corner", {RightColumnAtOrigin}, {"Low Sword", {3, 4}}, PlacementRule::OverlappingCard},
        {"turned, sharing an edge", {RightColumnAtOrigin}, {"Lone Sword", {3, 0, 1}}, PlacementRule::OverlappingCard},
        {"one column over", {RightColumnAtOrigin}, {"Lone Sword", {-2, 0}}, PlacementRule::None},
    });
}

TEST_F(PlacementRulesTest, ANonJunkItemMustRestOnTheTableauOrLieUnderAVisibleItem) {
    Run({
        // Only the Nail of the new card lies over the tableau.
        {"only junk over the tableau", {RightColumnAtOrigin}, {"Nail Edge", {-2, 0}}, PlacementRule::OneItemInBag},
        // The Shield lies half on the card, half off it.
        {"an item half on the tableau", {RightColumnAtOrigin}, {"Wide Shield", {-1, 0}}, PlacementRule::OneItemInBag},
        {"a sword on the tableau", {RightColumnAtOrigin}, {"Lone Sword", {-2, 0}}, PlacementRule::None},
        {"turned, the sword on the tableau", {RightColumnAtOrigin}, {"Lone Sword", {-2, 2, 1}}, PlacementRule::None},
        // Slid under a card whose Coin lies wholly over it.
        {"under a visible coin", {{"Left Coin", {0, 0}}}, {"Nail Edge", {-2, 0, 0, true}}, PlacementRule::None},
        {"under no visible item", {RightColumnAtOrigin}, {"Nail Edge", {-2, 0, 0, true}}, PlacementRule::OneItemInBag},
    });
}

TEST_F(PlacementRulesTest, AnItemMayBeHiddenOnlyWhollyAndOnlyWhereItMayBeCovered) {
    const Laid wideShield{"Wide Shield", {0, 0}};  // Shield on (0, 0) and (1, 0)
    const Laid relic{"Relic Card", {0, 0}};        // Relic on (0, 0), Tome on (2, -2)
    Run({
        {"half the shield", {wideShield}, {"Lone Sword", {-2, 0}}, PlacementRule::AllItemsCovered},
        {"all the shield", {wideShield}, {"Lone Sword", {-1, 0}}, PlacementRule::None},
        {"the relic", {relic}, {"Lone Sword", {-2, 0}}, PlacementRule::AllItemsCovered},
        {"beside the relic, over the tome", {relic}, {"Nail Edge", {1, 0}}, PlacementRule::None},
        // Slid under: the new card's own Shield on (-1, 0) and (0, 0), half under the top card.
        {"own item half hidden", {RightColumnAtOrigin}, {"Shield Sword", {-1, 0, 0, true}},
         PlacementRule::AllItemsCovered},
        {"own item wholly hidden", {RightColumnAtOrigin}, {"Shield Sword", {0, 0, 0, true}}, PlacementRule::None},
        {"own item clear", {RightColumnAtOrigin}, {"Shield Sword", {-2, 0, 0, true}}, PlacementRule::None},
        // A card in between: the new card under the top one but over the first.
        {"hidden under the middle card", {wideShield, {"Lone Sword", {-1, 0}}}, {"Lone Sword", {-3, 0, 0, true}},
         PlacementRule::None},
    });
}

TEST_F(PlacementRulesTest, AUseRequirementCountsDistinctCoveredMatchingItems) {
    const Laid twoCoins{"Two Coins", {0, 0}};    // Coins on (0, 0) and (1, 0)
    const Laid bracer{"Bracer Card", {0, 0}};    // one Bracer of two boxes on (0, 0) and (1, 0)
    const Laid draught{"Lone Draught", {0, 0}};  // a Draught worth two tiles on (0, 0)
    const auto use = [](int amount, std::vector<ItemType> types = {}) {
        return Requirement(RequirementType::Use, amount, std::move(types));
    };
    Run({
        {"one coin of two", {twoCoins}, {"Lone Sword", {-2, 0}}, PlacementRule::MatchesRequirement,
         use(2, {ItemType::Valuable})},
        {"two coins of two", {twoCoins}, {"Lone Sword", {-1, 0}}, PlacementRule::None, use(2, {ItemType::Valuable})},
        {"coins are no weapons", {twoCoins}, {"Lone Sword", {-1, 0}}, PlacementRule::MatchesRequirement,
         use(1, {ItemType::Weapon})},
        {"half a bracer counts", {bracer}, {"Lone Sword", {-2, 0}}, PlacementRule::None, use(1, {ItemType::Armour})},
        {"a two-box bracer counts once", {bracer}, {"Lone Sword", {-1, 0}}, PlacementRule::MatchesRequirement,
         use(2, {ItemType::Armour})},
        {"a two-tile draught counts once", {draught}, {"Lone Sword", {-2, 0}}, PlacementRule::MatchesRequirement,
         use(2, {ItemType::Potion})},
        {"junk counts for any item", {{"Nail Edge", {0, 0}}}, {"Nail Edge", {2, 0}}, PlacementRule::None, use(1)},
        {"items in front do not count", {twoCoins}, {"Lone Sword", {-1, 0, 0, true}}, PlacementRule::MatchesRequirement,
         use(1, {ItemType::Valuable})},
        {"a Have never blocks", {twoCoins}, {"Lone Sword", {-2, 0}}, PlacementRule::None,
         Requirement(RequirementType::Have, 9)},
    });
}

TEST_F(PlacementRulesTest, TheSecondStartingCardMustHideAnItemOrLieUnderTheFirst) {
    Run({
        {"first starting card", {}, {"Lone Sword", {3, 3}}, PlacementRule::None, std::nullopt, true},
        {"resting but hiding nothing", {RightColumnAtOrigin}, {"Lone Sword", {-2, 0}},
         PlacementRule::AtLeastOneItemCovered, std::nullopt, true},
        {"the same outside starting cards", {RightColumnAtOrigin}, {"Lone Sword", {-2, 0}}, PlacementRule::None},
        {"hiding the coin", {RightColumnAtOrigin}, {"Lone Sword", {0, 0}}, PlacementRule::None, std::nullopt, true},
        {"hiding only junk", {{"Nail Edge", {0, 0}}}, {"Nail Edge", {2, 0}}, PlacementRule::AtLeastOneItemCovered,
         std::nullopt, true},
        {"its sword under the first", {RightColumnAtOrigin}, {"Lone Sword", {-2, 0, 0, true}}, PlacementRule::None,
         std::nullopt, true},
    });
}

TEST_F(PlacementRulesTest, SettingARequirementTwiceWarnsOnceAndKeepsTheSecond) {
    CardPlacement& placement = Session().Placement();
    placement.SetActiveRequirement(Requirement(RequirementType::Use, 1));
    placement.SetActiveRequirement(Requirement(RequirementType::Have, 3));
    EXPECT_EQ(log->Count(Platform::LogLevel::Warning,
                         "[CardPlacement](SetActiveRequirement) Attempt to set an active requirement when there is "
                         "already one. Call ClearActiveRequirement first."),
              1u);
    ASSERT_NE(placement.ActiveRequirement(), nullptr);
    EXPECT_EQ(placement.ActiveRequirement()->Type(), RequirementType::Have);
    placement.ClearActiveRequirement();
    EXPECT_EQ(placement.ActiveRequirement(), nullptr);
}

TEST_F(PlacementRulesTest, CardsGlidingOnTheLatticeNeverSeeFloatNoiseAsOverlap) {
    // A card released a hair off its lattice point and left to glide ends exactly on it, so a
    // neighbour sharing an edge stays a neighbour.
    Place(RightColumnAtOrigin);
    Card& next = Lay({"Lone Sword", {3, 0}});
    next.GetTransform().SetPosition({2.9999f, 0.0001f, next.GetTransform().Position().z});
    Session().Loop().RunFrames(180, 1.0f / 60.0f);
    EXPECT_EQ(next.GetTransform().Position().x, 3.0f);
    EXPECT_EQ(Check(next), PlacementRule::OverlappingCard);
}

}  // namespace
