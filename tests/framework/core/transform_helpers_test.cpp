// Vector and transform helpers (NaN keeps a coordinate), pose snapshots, and component
// lookups that treat objects marked for destruction as gone.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <glm/gtc/quaternion.hpp>

#include "framework/core/component_lookup.h"
#include "framework/core/transform_extensions.h"
#include "framework/core/transform_properties.h"
#include "framework/core/vector_extensions.h"
#include "platform/scene/scene.h"
#include "support/test_scene.h"

namespace {

using namespace Pellmont::Utility;
// NaN serves as the "leave this one" argument. It compares unequal even to itself, so the helpers
// must test for it and cannot use ==.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

void ExpectNear(glm::vec3 a, glm::vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(VectorExtensionsTest, NaNKeepsAComponent) {
    EXPECT_EQ(VectorExtensions::Set(glm::vec3(1, 2, 3), NaN, 5, NaN), glm::vec3(1, 5, 3));
    EXPECT_EQ(VectorExtensions::Set(glm::vec2(1, 2), 7, NaN), glm::vec2(7, 2));
    EXPECT_EQ(VectorExtensions::SetAll(glm::vec3(1, 2, 3), 4.0f), glm::vec3(4));
    EXPECT_EQ(VectorExtensions::ComponentwiseMultiply(glm::vec2(2, 3), glm::vec2(4, -1)),
              glm::vec2(8, -3));
    EXPECT_TRUE(VectorExtensions::IsNaN(glm::vec3(0, NaN, 0)));
    EXPECT_TRUE(VectorExtensions::IsNaN(glm::vec2(NaN, 0)));
    EXPECT_FALSE(VectorExtensions::IsNaN(glm::vec3(0, 1, 2)));
}

class SceneHelpersTest : public ::testing::Test {
protected:
    TestSupport::TestScene test;
    // Initialised from the member above, so it has to be declared after it.
    Platform::Scene& scene = test.Scene();
};

TEST_F(SceneHelpersTest, SetPositionKeepsNaNCoordinatesInWorldOrLocalSpace) {
    Platform::GameObject& parent = scene.CreateObject("parent");
    parent.GetTransform().SetPosition({10, 0, 0});
    Platform::GameObject& child = scene.CreateObject("child", &parent);
    child.GetTransform().SetLocalPosition({1, 2, 3});

    // The child begins at world (11,2,3). World x becomes 20, which is 10 in the parent's space,
    // while y and z keep their values. The same transform is handed back so calls can be chained.
    Platform::Transform& t = TransformExtensions::SetPosition(child.GetTransform(), 20, NaN, NaN);
    EXPECT_EQ(&t, &child.GetTransform());
    ExpectNear(t.Position(), {20, 2, 3});
    ExpectNear(t.LocalPosition(), {10, 2, 3});
    TransformExtensions::SetLocalPosition(t, NaN, NaN, -1);
    ExpectNear(t.LocalPosition(), {10, 2, -1});
}

TEST_F(SceneHelpersTest, TransformPropertiesCarryAWorldPoseToAnotherObject) {
    Platform::GameObject& parent = scene.CreateObject("parent");
    parent.GetTransform().SetLocalScale({2, 2, 2});
    parent.GetTransform().SetPosition({1, 1, 0});
    Platform::GameObject& source = scene.CreateObject("source", &parent);
    source.GetTransform().SetLocalPosition({1, 0, 0});
    source.GetTransform().SetLocalScale({1, 3, 1});

    // World position is (1,1,0) + 2 * (1,0,0) = (3,1,0), and world scale is 2 * (1,3,1) = (2,6,2).
    const TransformProperties pose = TransformProperties::From(source.GetTransform());
    ExpectNear(pose.LossyScale, {2, 6, 2});
    Platform::GameObject& target = scene.CreateObject("target");
    pose.Apply(target.GetTransform());
    ExpectNear(target.GetTransform().Position(), {3, 1, 0});
    // The target has no parent, so its local scale equals the world scale that was carried over.
    ExpectNear(target.GetTransform().LocalScale(), {2, 6, 2});
    // For unit quaternions a dot product of 1 means the same rotation.
    EXPECT_NEAR(glm::dot(target.GetTransform().Rotation(), pose.Rotation), 1.0f, 1e-5f);
}

// Two unrelated component types, so that a lookup can reach an object and still miss the type it
// wants.
struct Marker : Platform::Component {};
struct Other : Platform::Component {};

TEST_F(SceneHelpersTest, LookupsSayWhetherTheyFoundALiveComponent) {
    Platform::GameObject& root = scene.CreateObject("root");
    Platform::GameObject& leaf = scene.CreateObject("leaf", &root);
    Marker& onRoot = root.AddComponent<Marker>();
    Other& onLeaf = leaf.AddComponent<Other>();

    Marker* marker = nullptr;
    EXPECT_TRUE(TryGetComponent(root, marker));
    EXPECT_EQ(marker, &onRoot);
    // The pointer still holds the root's marker from the lookup above. A miss must overwrite it
    // with null so that a stale result is not used by mistake.
    EXPECT_FALSE(TryGetComponent(onLeaf, marker));
    EXPECT_EQ(marker, nullptr);
    // The leaf has no marker of its own, so the search has to climb to the root.
    EXPECT_TRUE(TryGetComponentInParent(onLeaf, marker));
    EXPECT_EQ(marker, &onRoot);
    Other* other = nullptr;
    EXPECT_TRUE(TryGetComponentInChildren(root, other));
    EXPECT_EQ(other, &onLeaf);

    Platform::Destroy(root);  // marks root and leaf; the flush comes at the frame's end
    // No step has run since Destroy, so the objects and references still exist and the lookups can
    // be asked about them. It is the mark that makes them answer false.
    EXPECT_FALSE(TryGetComponent(root, marker))
        << "an object marked for destruction counts as gone";
    EXPECT_FALSE(TryGetComponentInChildren(root, other));

    Platform::Component* asComponent = &onLeaf;
    // The cast looks at the type alone, so it still succeeds on a component whose object is marked
    // for destruction.
    EXPECT_TRUE(TryCast(asComponent, other));
    EXPECT_EQ(other, &onLeaf);
    EXPECT_FALSE(TryCast(asComponent, marker));
    // As with the lookups, a failed cast clears the pointer it was given.
    EXPECT_EQ(marker, nullptr);
}

}  // namespace
