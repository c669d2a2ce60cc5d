// Keyframed curves: Hermite segments between keys, flat beyond them, steps for infinite
// tangents, and the constant and linear helpers.
#include <gtest/gtest.h>

#include <limits>

#include "platform/math/animation_curve.h"

namespace {

using Platform::AnimationCurve;
using Platform::Keyframe;

TEST(AnimationCurveTest, HermiteBetweenKeysAndFlatOutside) {
    // Zero tangents: the smoothstep 3s² - 2s³ between 0 and 1.
    AnimationCurve curve({{1, 1, 0, 0}, {0, 0, 0, 0}});
    ASSERT_EQ(curve.Length(), 2);
    EXPECT_EQ(curve.Keys()[0].Time, 0.0f) << "keys are kept in time order";
    struct Case {
        float time;
        float expected;
    };
    const Case cases[] = {{-1, 0}, {0, 0}, {0.25f, 0.15625f}, {0.5f, 0.5f}, {0.75f, 0.84375f},
                          {1, 1},  {3, 1}};
    for (const Case& c : cases) EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-6f) << c.time;

    // Tangents shape the segment: slope 1 leaving (0, 0) and arriving at (2, 2) is a line.
    AnimationCurve straight({{0, 0, 1, 1}, {2, 2, 1, 1}});
    EXPECT_NEAR(straight.Evaluate(0.5f), 0.5f, 1e-6f);
    EXPECT_NEAR(straight.Evaluate(1.5f), 1.5f, 1e-6f);
}

TEST(AnimationCurveTest, HelpersStepsAndEdgeCases) {
    AnimationCurve line = AnimationCurve::Linear(0, 10, 4, 30);
    EXPECT_NEAR(line.Evaluate(1), 15.0f, 1e-5f);
    EXPECT_NEAR(line.Evaluate(3), 25.0f, 1e-5f);
    AnimationCurve flat = AnimationCurve::Constant(0, 1, 7);
    EXPECT_EQ(flat.Evaluate(0.3f), 7.0f);

    const float inf = std::numeric_limits<float>::infinity();
    AnimationCurve step({{0, 1, 0, inf}, {1, 5, inf, 0}});
    EXPECT_EQ(step.Evaluate(0.99f), 1.0f) << "an infinite tangent holds the left value";
    EXPECT_EQ(step.Evaluate(1.0f), 5.0f);

    AnimationCurve built;
    EXPECT_EQ(built.Evaluate(0.5f), 0.0f) << "no keys, no value";
    EXPECT_EQ(built.AddKey({2, 4}), 0);
    EXPECT_EQ(built.AddKey({1, 3}), 0);
    EXPECT_EQ(built.AddKey({3, 5}), 2);
    EXPECT_EQ(built.Evaluate(-10), 3.0f);
}

}  // namespace
