// Whether a card has room on a tableau at all, in any turn and layer the player could give it:
// the answer the story screen shows on a loot pile and the placement panel gives for the held
// card. Asked both of the card in hand and of a card not yet taken.
#include <optional>

#include <gtest/gtest.h>

#include "game/tableau/card_factory.h"
#include "game/tableau/card_grid.h"
#include "game/tableau/card_orientation.h"
#include "game/tableau/card_placement.h"
#include "game/tableau/inventory_order.h"
#include "game/tableau/placement_spots.h"
#include "platform/scene/transform.h"
#include "tableau_fixture.h"

namespace {

using namespace Bagwright;
using namespace TableauTest;
using Constants::ItemType;
using Constants::RequirementType;

// A table so small that every card's centre rests on the lattice point nearest its middle.
constexpr glm::vec2 OnePointTable{0.5f, 0.5f};

struct RoomCase {
    const char* name;
    glm::vec2 table;  // zero: unbounded
    std::vector<Laid> before;
    Laid held;
    std::optional<Data::ItemRequirement> requirement;
    bool roomAsHeld;  // whether the hints would show a spot as the card is held
    bool room;
};

class LegalPoseTest : public TableauFixture {
protected:
    static std::vector<RoomCase> RoomCases() {
        return {
            {"beside a card", {}, {{"Lone Sword", {0, 0}}}, {"Lone Sword", {0, 0}}, std::nullopt, true, true},
            {"a Use asking more weapons than the tableau holds", {}, {{"Lone Sword", {0, 0}}}, {"Lone Sword", {0, 0}},
             Requirement(RequirementType::Use, 2, {ItemType::Weapon}), false, false},
            {"only upright, held turned", OnePointTable, {{"Lone Sword", {0, 0, 1}}}, {"Lone Sword", {0, 0, 1}},
             std::nullopt, false, true},
            // The wall's relics may not be covered, so the card fits only under it: the layer buttons are
            // offered under a Have requirement to a player who owns the hide rune, never without one.
            {"under a wall of relics, layers offered", OnePointTable, {{"Relic Wall", {0, 0}}}, {"Lone Sword", {0, 0}},
             Requirement(RequirementType::Have, 0), false, true},
            {"under a wall of relics, no layers", OnePointTable, {{"Relic Wall", {0, 0}}}, {"Lone Sword", {0, 0}},
             std::nullopt, false, false},
        };
    }

    void Prepare(const RoomCase& c) {
        StartSession();
        Session().Factory().tableauBounds = c.table;
        PlaceAll(c.before);
        if (c.requirement) Session().Placement().SetActiveRequirement(*c.requirement);
    }
};


TEST_F(LegalPoseTest, TheCardInHandHasRoomWhenAnyTurnOrLayerIsLegal) {
    for (const RoomCase& c : RoomCases()) {
        SCOPED_TRACE(c.name);
        Prepare(c);
        Card& held = Lay(c.held);
        std::vector<glm::vec2> spots;
        FindLegalSpots(Session().Placement(), held, Player(), spots);
        EXPECT_EQ(!spots.empty(), c.roomAsHeld);
        EXPECT_EQ(HasLegalPose(Session().Placement(), held, Player()), c.room);
    }
}

TEST_F(LegalPoseTest, ALootCardNotYetTakenHasTheSameAnswerUnderItsOption) {
    const Data::ItemRequirement other = Requirement(RequirementType::Have, 7);
    for (const RoomCase& c : RoomCases()) {
        SCOPED_TRACE(c.name);
        StartSession();
        Session().Factory().tableauBounds = c.table;
        const InventoryOrder* order = nullptr;
        for (const Laid& laid : c.before) order = Place(laid).GetComponent<CardOrientation>()->FindOrder();
        ASSERT_NE(order, nullptr);
        const int layers = order->Layers();
        // Whatever requirement was active stays active.
        Session().Placement().SetActiveRequirement(other);
        const Data::ItemRequirement* requirement = c.requirement ? &*c.requirement : nullptr;
        EXPECT_EQ(HasLegalPose(Session().Placement(), CardData(c.held.card), requirement, Player()), c.room);
        ASSERT_NE(Session().Placement().ActiveRequirement(), nullptr);
        EXPECT_EQ(Session().Placement().ActiveRequirement()->Amount(), 7);
        EXPECT_EQ(order->Layers(), layers) << "the trial card leaves the layer order";
        Session().Placement().ClearActiveRequirement();
    }
}

TEST_F(LegalPoseTest, TheCardAndTheTableAreLeftAsTheyWere) {
    // The relic wall makes the search try every turn at both depths before it answers.
    StartSession();
    Session().Factory().tableauBounds = OnePointTable;
    Card& wall = Place({"Relic Wall", {0, 0}});
    Session().Placement().SetActiveRequirement(Requirement(RequirementType::Use, 3));
    Card& held = Lay({"Lone Sword", {0, 0, 1, true}});
    CardOrientation& orientation = *held.GetComponent<CardOrientation>();
    int told = 0;
    orientation.OnOrientationChanged.Add([&] { ++told; });
    const glm::vec3 at = held.GetTransform().Position();
    const glm::quat turn = held.GetTransform().LocalRotation();
    const glm::vec2 offset = held.GetComponent<CardGrid>()->Offset;
    const glm::vec3 wallAt = wall.GetTransform().Position();
    const int layer = orientation.Layer();

    EXPECT_FALSE(HasLegalPose(Session().Placement(), held, Player()));
    EXPECT_EQ(held.GetTransform().Position(), at);
    EXPECT_EQ(held.GetTransform().LocalRotation(), turn);
    EXPECT_EQ(held.GetComponent<CardGrid>()->Offset, offset);
    EXPECT_EQ(orientation.Layer(), layer);
    EXPECT_EQ(wall.GetTransform().Position(), wallAt);
    EXPECT_EQ(told, 0) << "the placement panel would take a turn for the player's own";
}

}  // namespace
