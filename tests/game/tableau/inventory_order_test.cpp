// The layer order of a player's cards: adding, the moves to the top and bottom, relative and
// stepwise moves, the layer search past overlapping cards, and refusals that move nothing.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/logger.h"
#include "game/tableau/card_orientation.h"
#include "game/tableau/inventory_order.h"
#include "platform/physics2d/box_collider_2d.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "support/log_capture.h"
#include "support/test_scene.h"

namespace {

using namespace Bagwright;

class InventoryOrderTest : public ::testing::Test {
protected:
    TestSupport::TestScene scene;
    InventoryOrder* order = nullptr;
    Platform::GameObject* tableau = nullptr;

    void SetUp() override {
        // Cases that start over clear the last tableau away, so its boxes are not found.
        if (tableau) {
            Platform::Destroy(*tableau);
            scene.Step();
        }
        tableau = &scene.Scene().CreateObject("Player 0 inventory");
        order = &tableau->AddComponent<InventoryOrder>();
    }

    // A card lying at `x` on the tableau, one box of 3 by 4, added on top.
    CardOrientation& Card(const std::string& name, float x = 0) {
        Platform::GameObject& root = scene.Scene().CreateObject(name, tableau);
        root.GetTransform().SetPosition({x, 0, 0});
        root.AddComponent<Platform::BoxCollider2D>(glm::vec2(0), glm::vec2(3, 4));
        auto& orientation = root.AddComponent<CardOrientation>();
        order->AddCard(orientation);
        return orientation;
    }

    std::string Order() const {
        std::string names;
        for (const auto& c : order->Cards()) {
            names += (names.empty() ? "" : " ") + c->GetName();
            EXPECT_EQ(c->Layer(), order->IndexOf(*c)) << "each layer equals its index";
        }
        return names;
    }
};

TEST_F(InventoryOrderTest, NewCardsGoOnTopAndAddingTwiceKeepsOneEntry) {
    CardOrientation& a = Card("a");
    Card("b");
    CardOrientation& c = Card("c");
    EXPECT_EQ(Order(), "a b c");
    EXPECT_FLOAT_EQ(c.GetTransform().Position().z, -0.5f);
    a.SetLayer(7);  // put out of step on purpose: adding again reassigns every layer
    order->AddCard(a);
    EXPECT_EQ(Order(), "a b c");
    EXPECT_EQ(order->Layers(), 3);
}

TEST_F(InventoryOrderTest, MovesKeepEveryCardOnItsIndex) {
    struct Move {
        const char* what;
        void (*apply)(InventoryOrder&, std::vector<CardOrientation*>&);
        const char* after;
    };
    const Move moves[] = {
        {"top to top", [](InventoryOrder& o, auto& c) { o.MoveCardToTop(*c[3]); }, "a b c d"},
        {"bottom to top", [](InventoryOrder& o, auto& c) { o.MoveCardToTop(*c[0]); }, "b c d a"},
        {"top to bottom", [](InventoryOrder& o, auto& c) { o.MoveCardToBottom(*c[3]); }, "d a b c"},
        {"up one from the top", [](InventoryOrder& o, auto& c) { o.MoveCard(*c[3], 1); }, "a b c d"},
        {"down one from the bottom", [](InventoryOrder& o, auto& c) { o.MoveCard(*c[0], -1); }, "a b c d"},
        {"down five", [](InventoryOrder& o, auto& c) { o.MoveCard(*c[2], -5); }, "c a b d"},
        {"up two", [](InventoryOrder& o, auto& c) { o.MoveCard(*c[0], 2); }, "b c a d"},
        {"above a lower card", [](InventoryOrder& o, auto& c) { o.MoveCardRelative(*c[3], *c[0], 1); }, "a d b c"},
        {"below a lower card", [](InventoryOrder& o, auto& c) { o.MoveCardRelative(*c[3], *c[1], -1); }, "a d b c"},
        {"above a higher card", [](InventoryOrder& o, auto& c) { o.MoveCardRelative(*c[0], *c[2], 1); }, "b c a d"},
        {"below a higher card", [](InventoryOrder& o, auto& c) { o.MoveCardRelative(*c[0], *c[3], -1); }, "b c a d"},
        {"above the top card", [](InventoryOrder& o, auto& c) { o.MoveCardRelative(*c[1], *c[3], 1); }, "a c d b"},
        {"through its own card", [](InventoryOrder&, auto& c) { c[1]->MoveToTop(); c[1]->MoveToBottom(); }, "b a c d"},
    };
    for (const Move& m : moves) {
        SetUp();
        std::vector<CardOrientation*> cards{&Card("a"), &Card("b"), &Card("c"), &Card("d")};
        m.apply(*order, cards);
        EXPECT_EQ(Order(), m.after) << m.what;
    }
}

TEST_F(InventoryOrderTest, ACardMissingFromTheOrderIsReportedAndNothingMoves) {
    Pellmont::Logger::ScopedSwitch logging(true);
    CardOrientation& a = Card("a");
    Card("b");
    Platform::GameObject& elsewhere = scene.Scene().CreateObject("stray");
    auto& stray = elsewhere.AddComponent<CardOrientation>();
    TestSupport::LogCapture log;
    order->MoveCard(stray, 1);
    order->MoveCardRelative(stray, a, 1);
    order->MoveCardRelative(a, stray, -1);
    order->MoveCardToTop(stray);
    EXPECT_EQ(log.Count(Platform::LogLevel::Error, "Card stray (Bagwright.CardOrientation) is not in cards list!"), 4u)
        << log.Dump();
    EXPECT_EQ(Order(), "a b");
}

TEST_F(InventoryOrderTest, ChangeLayerStepsPastTheNearestOverlappingCard) {
    // a and c overlap the mover m; b lies clear beside them.
    struct Step {
        int direction;
        const char* after;
    };
    const Step steps[] = {
        {1, "a b c m d"},   // over c, the nearest overlapping card above
        {-1, "m a b c d"},  // under a
        {3, "a b c m d"},   // clamped to one step
        {0, "a m b c d"},   // no direction, no change
    };
    for (const Step& s : steps) {
        SetUp();
        Card("a", 1);
        CardOrientation& m = Card("m", 0);
        Card("b", 20);
        Card("c", -1);
        Card("d", 40);
        order->MoveCardRelative(m, *order->Cards()[0].Get(), 1);
        ASSERT_EQ(Order(), "a m b c d");
        m.ChangeLayer(s.direction);
        EXPECT_EQ(Order(), s.after) << "direction " << s.direction;
    }
}

TEST_F(InventoryOrderTest, ChangeLayerPassesTheNearestOfSeveralOverlappingCardsEachWay) {
    // f and a overlap the mover m from below, e and c from above; b lies clear. The farthest
    // card each way is also the first one made, so neither the farthest nor the first found
    // passes for the nearest.
    struct Step {
        int direction;
        const char* after;
    };
    const Step steps[] = {
        {1, "f a b e m c"},   // over e, not c
        {-1, "f m a b e c"},  // under a, not f
    };
    for (const Step& s : steps) {
        SetUp();
        CardOrientation& c = Card("c", -1);
        Card("f", 1);
        Card("a", -1);
        CardOrientation& m = Card("m", 0);
        Card("b", 20);
        Card("e", 1);
        order->MoveCardToTop(c);
        ASSERT_EQ(Order(), "f a m b e c");
        m.ChangeLayer(s.direction);
        EXPECT_EQ(Order(), s.after) << "direction " << s.direction;
    }
}

TEST_F(InventoryOrderTest, ChangeLayerWithNothingOverlappingStepsOnePlace) {
    Card("a", 10);
    CardOrientation& m = Card("m", 0);
    Card("b", 20);
    m.ChangeLayer(1);
    EXPECT_EQ(Order(), "a b m");
    m.ChangeLayer(-1);
    EXPECT_EQ(Order(), "a m b");
}

TEST_F(InventoryOrderTest, RemovedAndDestroyedCardsLeaveNoHoleInTheLayers) {
    CardOrientation& a = Card("a");
    Card("b");
    CardOrientation& c = Card("c");
    order->RemoveCard(a);
    EXPECT_EQ(Order(), "b c");
    Platform::Destroy(c.GetGameObject());
    scene.Step();
    Card("d");
    EXPECT_EQ(Order(), "b d");
}

TEST_F(InventoryOrderTest, ACardDestroyedMidStackMovesTheCardsAboveItDown) {
    Card("a");
    CardOrientation& b = Card("b");
    Card("c");
    Platform::Destroy(b.GetGameObject());
    scene.Step();
    Card("d");
    EXPECT_EQ(Order(), "a c d");
}

}  // namespace
