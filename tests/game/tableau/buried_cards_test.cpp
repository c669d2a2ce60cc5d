// Cards buried for good leave play: a card laid exactly over a placed one whose items are all
// covered switches it off, and nothing else does.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/tableau/card.h"
#include "platform/physics2d/physics_2d.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "tableau_fixture.h"

namespace {

using namespace Bagwright;
using namespace TableauTest;

struct BuryCase {
    const char* name;
    std::vector<Laid> cards;
    // For each card laid, whether it is still in play at the end.
    std::vector<bool> inPlay;
    // The card on top of the stack.
    size_t top;
};

void PrintTo(const BuryCase& c, std::ostream* os) { *os << c.name; }

class BuriedCardsTest : public TableauFixture, public ::testing::WithParamInterface<BuryCase> {};

TEST_P(BuriedCardsTest, OnlyACardHiddenForGoodLeavesPlay) {
    const BuryCase& c = GetParam();
    std::vector<Card*> laid;
    for (const Laid& card : c.cards) laid.push_back(&Place(card));
    for (size_t i = 0; i < laid.size(); ++i) {
        EXPECT_EQ(laid[i]->GetGameObject().ActiveSelf(), c.inPlay[i]) << "card " << i;
    }
    // A point on the first card finds the card on top there, as it did with every card in play.
    const glm::vec3 at = laid[0]->GetTransform().Position();
    Platform::BoxCollider2D* found = Platform::Physics2D::OverlapPoint(glm::vec2(at));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetComponent<Card>(), laid[c.top]);
    EXPECT_EQ(Player().CardsInBag().size(), laid.size()) << "a card out of play still counts as laid";
}

INSTANTIATE_TEST_SUITE_P(
    Stacks, BuriedCardsTest,
    ::testing::Values(
        BuryCase{"ExactlyOver", {{"Armoury", {0, 0}}, {"Armoury", {0, 0}}}, {false, true}, 1},
        BuryCase{"ThreeDeep", {{"Armoury", {0, 0}}, {"Armoury", {0, 0}}, {"Armoury", {0, 0}}}, {false, false, true}, 2},
        // A smaller bag under the same face: its box lies inside the one over it.
        BuryCase{"SmallerBagUnder", {{"Tall Bag", {0, 0}}, {"Armoury", {0, 0}}}, {false, true}, 1},
        // Part of the card under it, and items of it, stay in sight.
        BuryCase{"PartlyOver", {{"Right Column", {0, 0}}, {"Lone Sword", {-2, 0}}}, {true, true}, 0},
        BuryCase{"OneRowOff", {{"Armoury", {0, 0}}, {"Armoury", {0, 1}}}, {true, true}, 1},
        // Hidden as well, but under a card placed before it, which is never looked at again.
        BuryCase{"LaidUnderneath", {{"Armoury", {0, 0}}, {"Armoury", {0, 0, 0, true}}}, {true, true}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
