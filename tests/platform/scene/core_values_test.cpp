// Handles and references, transforms, enumeration names, number formats and the random
// generator.
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "platform/scene/data_asset.h"
#include "platform/scene/enum_names.h"
#include "platform/text/number_format.h"
#include "platform/loop/random.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene.h"
#include "support/test_scene.h"

namespace Cards {
// Exercises the basic pieces that scene code builds on: handles that outlive their objects, assets
// cloned from a registry, transform arithmetic, enumeration names, number text and seeded random
// numbers. The tests do not depend on each other, but the asset registry and the random generator
// are reached through static calls and keep their state between them, so the tests that use them
// clear or seed them first. Suit leaves a gap at 2 and 3, which the name tests use as undefined
// values.
enum class Suit { Sword = 0, Shield = 1, Coin = 4 };
}
// The specialization must be declared before any code that would instantiate the table for Suit.
template <>
struct Platform::EnumTable<Cards::Suit> {
    using E = Cards::Suit;
    static constexpr std::pair<E, std::string_view> entries[] = {
        {E::Sword, "Sword"}, {E::Shield, "Shield"}, {E::Coin, "Coin"}};
};

namespace {

bool Near(glm::vec3 a, glm::vec3 b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }

TEST(HandleTest, StaleHandlesResolveToNullEvenWhenTheSlotIsReused) {
    auto first = std::make_unique<Platform::Object>("first");
    Platform::Ref<Platform::Object> ref(first.get());
    // Copied out while the object is alive, because its slot number is still needed after the
    // reset.
    Platform::Handle old = first->GetHandle();
    first.reset();
    EXPECT_FALSE(ref);
    auto second = std::make_unique<Platform::Object>("second");
    // The slot has to be reused for the next check to mean anything: ref and the new object then
    // share a slot number and differ only in generation.
    EXPECT_EQ(second->GetHandle().slot, old.slot) << "the freed slot is reused";
    EXPECT_FALSE(ref) << "the generation tells them apart";
    EXPECT_TRUE(Platform::Ref<Platform::Object>(second.get()));
    EXPECT_FALSE(Platform::Ref<Platform::Object>());
}

TEST(HandleTest, ACopyIsANewObject) {
    Platform::Object a("a");
    Platform::Object b(a);
    EXPECT_NE(a.GetHandle(), b.GetHandle());
    EXPECT_EQ(b.GetName(), "a");
}

struct Record : Platform::DataAssetOf<Record> {
    int value = 0;
};

TEST(DataAssetTest, RunTimeCopiesAreNamedCloneAndIndependent) {
    // The registry outlives a single test, so it is emptied on entry and again on exit. The
    // references taken in between must not be used after the last Clear.
    Platform::AssetRegistry::Clear();
    auto& original = Platform::AssetRegistry::Add(std::make_unique<Record>());
    original.SetName("Quest of Ash");
    original.value = 3;
    Record& copy = Platform::AssetRegistry::Instantiate(original);
    EXPECT_EQ(copy.GetName(), "Quest of Ash(Clone)");
    copy.value = 9;
    EXPECT_EQ(original.value, 3);
    // The suffix is part of the copy's own name, so the plain name still leads to the original
    // alone.
    EXPECT_EQ(Platform::AssetRegistry::Find<Record>("Quest of Ash"), &original);
    Platform::AssetRegistry::Clear();
}

TEST(TransformTest, WorldValuesFollowParentsAndReparentingKeepsThePose) {
    TestSupport::TestScene test;
    Platform::GameObject& parent = test.Scene().CreateObject("parent");
    Platform::GameObject& child = test.Scene().CreateObject("child", &parent);
    parent.GetTransform().SetLocalPosition({10, 0, 0});
    parent.GetTransform().SetLocalEulerAngles({0, 0, 90});
    parent.GetTransform().SetLocalScale({2, 2, 1});
    child.GetTransform().SetLocalPosition({1, 0, 0});
    // The child's (1, 0, 0) is scaled by 2 to (2, 0, 0), turned 90 degrees about z to (0, 2, 0),
    // then moved by (10, 0, 0).
    EXPECT_TRUE(Near(child.GetTransform().Position(), {10, 2, 0}));
    parent.GetTransform().SetLocalPosition({0, 0, 0});
    // The world position has already been read once, so a stale cached value would still say (10,
    // 2, 0) here.
    EXPECT_TRUE(Near(child.GetTransform().Position(), {0, 2, 0})) << "a moved parent dirties its children";

    Platform::GameObject& other = test.Scene().CreateObject("other");
    other.GetTransform().SetLocalPosition({5, 5, 0});
    child.SetParent(&other);
    EXPECT_TRUE(Near(child.GetTransform().Position(), {0, 2, 0}));
    // The new parent is neither turned nor scaled, so the local position is the plain difference
    // (0, 2, 0) - (5, 5, 0).
    EXPECT_TRUE(Near(child.GetTransform().LocalPosition(), {-5, -3, 0}));
    EXPECT_TRUE(Near(child.GetTransform().LossyScale(), {2, 2, 1}));
    EXPECT_NEAR(child.GetTransform().EulerAngles().z, 90, 1e-3);
}

TEST(TransformTest, EulerAnglesRoundTripInQuarterTurns) {
    for (float z : {0.0f, 90.0f, 180.0f, 270.0f}) {
        // Angles come back from 0 upwards: 270 must not return as -90, though both describe the
        // same rotation.
        glm::vec3 back = Platform::Transform::ToEuler(Platform::Transform::FromEuler({0, 0, z}));
        EXPECT_NEAR(back.z, z, 1e-3) << z;
    }
    // With all three axes turned, the result depends on the order of rotation, so both conversions
    // must agree on it.
    glm::vec3 mixed = Platform::Transform::ToEuler(Platform::Transform::FromEuler({30, 40, 50}));
    EXPECT_TRUE(Near(mixed, {30, 40, 50}));
}

TEST(TransformTest, ParentingUnderADescendantIsRefused) {
    TestSupport::TestScene test;
    Platform::GameObject& a = test.Scene().CreateObject("a");
    Platform::GameObject& b = test.Scene().CreateObject("b", &a);
    // Accepting this would close a loop, and a walk up the parents would never end. The refused
    // call leaves both links as they were.
    a.SetParent(&b);
    EXPECT_EQ(a.GetParent(), nullptr);
    EXPECT_EQ(b.GetParent(), &a);
}

TEST(EnumNamesTest, NamesAndValues) {
    EXPECT_EQ(Platform::EnumName(Cards::Suit::Coin), "Coin");
    // A value with no row in the table is written as its number.
    EXPECT_EQ(Platform::EnumName(static_cast<Cards::Suit>(2)), "2");
    EXPECT_EQ(Platform::TryParseEnum<Cards::Suit>("Shield"), Cards::Suit::Shield);
    EXPECT_FALSE(Platform::TryParseEnum<Cards::Suit>("shield"));
    EXPECT_TRUE(Platform::IsDefined(Cards::Suit::Coin));
    // 3 lies between Shield and Coin, so a check of the smallest and largest values alone would
    // wrongly accept it.
    EXPECT_FALSE(Platform::IsDefined(static_cast<Cards::Suit>(3)));
    EXPECT_THROW(Platform::ParseEnum<Cards::Suit>("Cup"), std::invalid_argument);
}

TEST(NumberFormatTest, Signed) {
    struct Case {
        double value;
        const char* text;
    };
    // Halves round away from zero, and the sign follows the rounded value: -0.4 becomes a bare 0.
    // Large numbers get no separators.
    for (Case c : {Case{5, "+5"}, Case{-3, "-3"}, Case{0, "0"}, Case{2.5, "+3"}, Case{-2.5, "-3"},
                   Case{0.4, "0"}, Case{-0.4, "0"}, Case{1234567, "+1234567"}}) {
        EXPECT_EQ(Platform::FormatSigned(c.value), c.text) << c.value;
    }
}

TEST(NumberFormatTest, Grouped) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    // Rounding comes before the sign here too, so -0.4 with no decimals loses its minus. Rounding
    // halves to even would turn 2.5 into 2 instead of 3.
    for (Case c : {Case{1234567, 0, "1,234,567"}, Case{999, 0, "999"}, Case{1000, 2, "1,000.00"},
                   Case{-1234.5, 1, "-1,234.5"}, Case{2.5, 0, "3"}, Case{0.125, 3, "0.125"}, Case{-0.4, 0, "0"}}) {
        EXPECT_EQ(Platform::FormatGrouped(c.value, c.decimals), c.text) << c.value << " N" << c.decimals;
    }
}

TEST(RandomTest, RangesAndSeeds) {
    Platform::Random::Seed(7);
    std::vector<int> first;
    bool sawMin = false, sawMaxMinusOne = false;
    for (int i = 0; i < 2000; ++i) {
        int v = Platform::Random::Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3) << "the maximum is excluded for integers";
        sawMin |= v == -2;
        sawMaxMinusOne |= v == 2;
        float f = Platform::Random::Range(0.5f, 1.5f);
        ASSERT_GE(f, 0.5f);
        ASSERT_LE(f, 1.5f);
    }
    // Only five integers are possible, -2 to 2, so 2000 draws should meet both ends.
    EXPECT_TRUE(sawMin && sawMaxMinusOne);
    EXPECT_EQ(Platform::Random::Range(4, 4), 4);
    // An empty or reversed range returns its first argument.
    EXPECT_EQ(Platform::Random::Range(5, 1), 5);
    EXPECT_EQ(Platform::Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::min() + 1),
              std::numeric_limits<int>::min());
    Platform::Random::Seed(11);
    for (int i = 0; i < 20; ++i) first.push_back(Platform::Random::Range(0, 1000));
    Platform::Random::Seed(11);
    // The same seed must replay the same 20 draws in the same order.
    for (int expected : first) EXPECT_EQ(Platform::Random::Range(0, 1000), expected);
}

}  // namespace
