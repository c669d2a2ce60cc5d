// World-to-local conversion through objects scaled flat on an axis: the tableau's item objects
// are scaled to zero depth.
#include <cmath>

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "support/test_scene.h"

namespace {

// Checks that world and local positions convert both ways when a parent has zero scale on one
// axis, where a plain inverse would divide by zero. The fixture builds a turned card, a flat item
// on it and a picture under the item; the tests then move a child, reparent a loose object, and
// compare the inverse with the forward transform once the item has depth again.
bool Finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Near(glm::vec3 a, glm::vec3 b, float eps = 1e-5f) { return glm::all(glm::epsilonEqual(a, b, eps)); }

struct FlatParent : ::testing::Test {
    TestSupport::TestScene scene;
    Platform::GameObject* flat = nullptr;
    Platform::GameObject* child = nullptr;

    // In world space the item lands at (2.5, 1.5, -0.6): the card's -90 degree turn takes its
    // offset (-0.5, 0.5) to (0.5, 0.5), which is added to (2, 1). The scene owns these objects;
    // the fixture only points at them.
    void SetUp() override {
        Platform::GameObject& card = scene.Scene().CreateObject("card");
        card.GetTransform().SetLocalPosition({2, 1, -0.5f});
        card.GetTransform().SetLocalEulerAngles({0, 0, -90});
        flat = &scene.Scene().CreateObject("item", &card);
        flat->GetTransform().SetLocalPosition({-0.5f, 0.5f, -0.1f});
        flat->GetTransform().SetLocalScale({2, 1, 0});
        child = &scene.Scene().CreateObject("picture", flat);
        child->GetTransform().SetLocalPosition({0.5f, -0.5f, 0});
    }
};

TEST_F(FlatParent, MovingAChildInWorldSpaceStaysFiniteAndLandsWhereAsked) {
    const glm::vec3 target(3.25f, -0.75f, -0.6f);
    // The target is (0.75, -2.25) from the item. Undoing the turn gives (2.25, 0.75), and dividing
    // by the scale (2, 1) gives local (1.125, 0.75).
    child->GetTransform().SetPosition(target);
    const glm::vec3 local = child->GetTransform().LocalPosition();
    ASSERT_TRUE(Finite(local)) << local.x << ", " << local.y << ", " << local.z;
    EXPECT_FLOAT_EQ(local.z, 0) << "a flat axis has no local extent";
    // x and y are free in the flat frame, so the child reaches them; depth is the plane's.
    const glm::vec3 world = child->GetTransform().Position();
    EXPECT_TRUE(Near(glm::vec3(world.x, world.y, 0), glm::vec3(target.x, target.y, 0)));
    EXPECT_FLOAT_EQ(world.z, flat->GetTransform().Position().z);
}

TEST_F(FlatParent, ReparentingUnderTheFlatObjectKeepsTheWorldPositionFinite) {
    Platform::GameObject& loose = scene.Scene().CreateObject("loose");
    loose.GetTransform().SetPosition({1.5f, 0.25f, -0.6f});
    // Undoing the turn and scale puts the object at local x 0.625 and y -1.
    loose.SetParent(flat, true);
    ASSERT_TRUE(Finite(loose.GetTransform().LocalPosition()));
    ASSERT_TRUE(Finite(loose.GetTransform().Position()));
    EXPECT_NEAR(loose.GetTransform().Position().x, 1.5f, 1e-5f);
    EXPECT_NEAR(loose.GetTransform().Position().y, 0.25f, 1e-5f);
}

TEST_F(FlatParent, InverseMatchesTheForwardTransformOnRegularObjects) {
    // With depth restored, each axis can be inverted, so the handling of flat axes must leave this
    // ordinary case unchanged.
    flat->GetTransform().SetLocalScale({2, 1, 3});
    const glm::vec3 p(0.3f, -1.2f, 0.7f);
    const glm::vec3 world = child->GetTransform().TransformPoint(p);
    EXPECT_TRUE(Near(child->GetTransform().InverseTransformPoint(world), p, 1e-4f));
}

}  // namespace
