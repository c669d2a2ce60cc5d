// The game's helpers: clamps that keep depth, the liveness test, crosses and random elements.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "game/util/array_util.h"
#include "game/util/util.h"
#include "platform/render/debug_draw.h"
#include "platform/loop/random.h"
#include "platform/scene/scene.h"
#include "platform/loop/time.h"
#include "support/test_scene.h"

namespace {

using Bagwright::ArrayUtil;
using Bagwright::Util;

TEST(UtilTest, ClampVectorKeepsDepthAndAbsComponents) {
    // x is raised from -5 to 0 and y lowered from 9 to 3, but z stays -40 although both bounds
    // have 0 there.
    EXPECT_EQ(Util::ClampVector({-5, 9, -40}, {0, 0, 0}, {2, 3, 0}), glm::vec3(0, 3, -40));
    EXPECT_EQ(Util::AbsComponents(glm::vec3(-1, 2, -3)), glm::vec3(1, 2, 3));
    EXPECT_EQ(Util::AbsComponents(glm::vec2(-0.5f, 0)), glm::vec2(0.5f, 0));
}

// An empty component, enough to try the liveness test on a component as well as on an object.
struct Probe : Platform::Component {};

TEST(UtilTest, IsNullOrDestroyedFollowsLiveness) {
    TestSupport::TestScene test;
    Platform::GameObject& o = test.Scene().CreateObject("o");
    Probe& probe = o.AddComponent<Probe>();
    Platform::Ref<Platform::GameObject> ref(o);
    Platform::Ref<Probe> probeRef(probe);

    EXPECT_TRUE(Util::IsNullOrDestroyed(Platform::Ref<Platform::GameObject>()));
    // The cast gives the null a type, which a bare `nullptr` lacks.
    EXPECT_TRUE(Util::IsNullOrDestroyed(static_cast<Probe*>(nullptr)));
    EXPECT_FALSE(Util::IsNullOrDestroyed(ref));
    EXPECT_FALSE(Util::IsNullOrDestroyed(&probe));

    // This only marks the object; the step below completes the removal. From here on the test uses
    // the references and no longer the raw `probe`, which may dangle after the step.
    Platform::Destroy(o);
    EXPECT_TRUE(Util::IsNullOrDestroyed(ref)) << "marked for destruction counts as destroyed";
    EXPECT_TRUE(Util::IsNullOrDestroyed(probeRef)) << "so does a component of such an object";
    test.Step();
    EXPECT_TRUE(Util::IsNullOrDestroyed(ref));
    EXPECT_TRUE(Util::IsNullOrDestroyed(probeRef));
}

TEST(UtilTest, DrawCrossDrawsThreeAxisLines) {
    Platform::Time::Reset();
    // The line list is shared, so leftovers from other tests would upset the count of 6 below.
    Platform::DebugDraw::Clear();
    const glm::vec3 p(1, 2, 3);
    Util::Debug::DrawCross(p, 0.5f, {1, 0, 0, 1}, 2.0f);
    Util::Debug::DrawCross(p, {0, 1, 0, 1});
    const auto& lines = Platform::DebugDraw::Lines();
    // Three lines from each call. This must be an ASSERT, because the loop indexes up to 5.
    ASSERT_EQ(lines.size(), 6u);
    const glm::vec3 axes[] = {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}};
    for (int i = 0; i < 3; ++i) {
        // Exact comparison works because the coordinates and the 0.5 offset are exactly
        // representable; the default radius of 0.1 is not, so the length below gets a tolerance.
        EXPECT_EQ(lines[i].From, p - axes[i] * 0.5f);
        EXPECT_EQ(lines[i].To, p + axes[i] * 0.5f);
        EXPECT_NEAR(glm::length(lines[i + 3].To - lines[i + 3].From), 0.2f, 1e-6f)
            << "the default radius is 0.1";
    }
    Platform::DebugDraw::Clear();
}

TEST(ArrayUtilTest, RandomElementCoversTheArrayAndEmptyGivesNone) {
    // A fixed seed makes the draws repeat from run to run, so the coverage check cannot fail now
    // and then by chance.
    Platform::Random::Seed(5);
    const std::vector<int> values = {3, 5, 8};
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int v = ArrayUtil::RandomElement(values);
        ASSERT_TRUE(v == 3 || v == 5 || v == 8) << v;
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 3u);
    // An empty vector has nothing to pick from; with a pointer element type the result is null.
    EXPECT_EQ(ArrayUtil::RandomElement(std::vector<const char*>{}), nullptr);
}

}  // namespace
