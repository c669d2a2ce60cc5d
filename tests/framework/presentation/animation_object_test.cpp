// Animation assets: how the interpolant advances (looping once per step, or clamped), and
// what each kind makes of it.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/presentation/circular_animation.h"
#include "framework/presentation/curve_animation.h"
#include "framework/presentation/ease_animation.h"
#include "framework/presentation/lerp.h"

namespace {

using namespace Pellmont::Animation;

// Looping subtracts or adds one whole turn at most, while clamping holds the value within 0 and 1.
TEST(AnimationObjectTest, LoopingWrapsOnceAndClampingStopsAtTheEnds) {
    struct Case {
        bool loop;
        float speed;
        float start;
        float dt;
        float expected;
    };
    // From 0.9, a step of 0.2 reaches 1.1, which loops to 0.1 or clamps to 1. Backwards, 0.1 - 0.2
    // = -0.1 loops to 0.9 or clamps to 0. Landing exactly on 1 already loops to 0.
    const Case cases[] = {
        {true, 1, 0.9f, 0.2f, 0.1f},   {false, 1, 0.9f, 0.2f, 1.0f}, {true, -1, 0.1f, 0.2f, 0.9f},
        {false, -1, 0.1f, 0.2f, 0.0f}, {true, 1, 0.5f, 2.0f, 1.5f},  // a long step wraps once only
        {true, 1, 0.5f, 0.5f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "loop " << c.loop << " speed " << c.speed << " from " << c.start);
        Lerp lerp;
        lerp.SetLoop(c.loop);
        lerp.SetSpeed(c.speed);
        // The caller owns the interpolant; Animate takes it by reference and advances it, so one
        // asset can serve several animators. A Lerp also returns that value as its result.
        float interpolant = c.start;
        EXPECT_NEAR(lerp.Animate(interpolant, 0, c.dt), c.expected, 1e-6f);
        EXPECT_NEAR(interpolant, c.expected, 1e-6f) << "the caller's interpolant moves";
    }
    Lerp defaults;
    EXPECT_EQ(defaults.Speed(), 1.0f);
    EXPECT_TRUE(defaults.Loop());
}

TEST(AnimationObjectTest, EaseOutsideTheEnumerationKeepsTheScalar) {
    EaseAnimation ease;
    ease.Ease = Easing::Ease::EaseOutBounce;
    ease.SetLoop(false);
    float interpolant = 0.25f;
    // The step takes the interpolant from 0.25 to 0.5, where the bounce curve gives 0.765625.
    EXPECT_NEAR(ease.Animate(interpolant, 0.0f, 0.25f), 0.765625f, 1e-6f);
    // The curves are numbered 0 to 31, so 32 is the first number without one.
    ease.Ease = static_cast<Easing::Ease>(32);
    // Without a curve the second argument comes back untouched, whatever the interpolant does.
    EXPECT_EQ(ease.Animate(interpolant, 0.375f, 0.1f), 0.375f);
    EXPECT_EQ(ease.Animate(interpolant, 0.375f, 0.1f), 0.375f)
        << "an animator driven by it stays put";
}

TEST(AnimationObjectTest, CircularWaveValues) {
    struct Case {
        CircularMode mode;
        float at;
        float expected;
    };
    // The wave is squeezed from -1..1 into 0..1 and runs once per unit. For the sine, a quarter
    // gives the top, 1, and three quarters the bottom, 0; the cosine starts at the top.
    const Case cases[] = {
        {CircularMode::Sin, 0.0f, 0.5f}, {CircularMode::Sin, 0.25f, 1.0f},
        {CircularMode::Sin, 0.5f, 0.5f}, {CircularMode::Sin, 0.75f, 0.0f},
        {CircularMode::Cos, 0.0f, 1.0f}, {CircularMode::Cos, 0.5f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << Platform::EnumName(c.mode) << " at " << c.at);
        CircularAnimation wave;
        wave.Mode = c.mode;
        float interpolant = c.at;
        // A time step of zero keeps the interpolant in place, so the wave is sampled exactly
        // there.
        EXPECT_NEAR(wave.Animate(interpolant, 0, 0), c.expected, 1e-6f);
    }
    CircularAnimation odd;
    odd.Mode = static_cast<CircularMode>(2);
    float interpolant = 0.25f;
    // A mode that is neither sine nor cosine gives NaN, the value the animators use for having no
    // result.
    EXPECT_TRUE(std::isnan(odd.Animate(interpolant, 0, 0)));
}

TEST(AnimationObjectTest, CurveKindEvaluatesItsCurveAndCopiesKeepIt) {
    CurveAnimation curve;
    curve.SetName("Pulse");
    curve.Curve = Platform::AnimationCurve::Linear(0, 0, 1, 4);
    curve.SetLoop(false);
    float interpolant = 0;
    // The line runs from 0 to 4 over one unit, so at 0.25 it stands at 1.
    EXPECT_NEAR(curve.Animate(interpolant, 0, 0.25f), 1.0f, 1e-6f);
    auto copy = curve.CloneAsset();
    // The clone comes back through a more general type; the cast shows that it is still a curve
    // animation and not a sliced base. It keeps curve and loop setting but gets a handle of its
    // own.
    auto* asCurve = dynamic_cast<CurveAnimation*>(copy.get());
    ASSERT_NE(asCurve, nullptr);
    EXPECT_EQ(asCurve->Curve.Length(), 2);
    EXPECT_FALSE(asCurve->Loop());
    EXPECT_NE(asCurve->GetHandle(), curve.GetHandle());
}

}  // namespace
