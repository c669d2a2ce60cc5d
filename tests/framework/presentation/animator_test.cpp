// Animators: the plain float and vector animators stepping through an animation, and the
// components that wait their delay and apply results to a UI group, to compositor offsets
// and to a rectangle's size, including ones created disabled.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "framework/presentation/animator.h"
#include "framework/presentation/composite_animator.h"
#include "framework/presentation/ease_animation.h"
#include "framework/presentation/group_alpha_animator.h"
#include "framework/presentation/lerp.h"
#include "framework/presentation/rect_extensions.h"
#include "platform/loop/time.h"
#include "support/log_capture.h"
#include "support/test_scene.h"

namespace {

using namespace Pellmont::Animation;

// The caller owns the result, while the animators are given a bare pointer, so the animation has
// to outlive them.
std::unique_ptr<Lerp> MakeLerp(float speed, bool loop = false) {
    auto a = std::make_unique<Lerp>();
    a->SetSpeed(speed);
    a->SetLoop(loop);
    return a;
}

// Advances the clock by hand for the plain animators.
void Tick(IAnimator& a, int frames, float dt = 1.0f / 60) {
    for (int i = 0; i < frames; ++i) {
        // The clock must move before Update, which takes its time step from it.
        Platform::Time::BeginFrame(dt);
        a.Update();
    }
}

class AnimatorTest : public ::testing::Test {
protected:
    // The clock is global and is reset on both sides of each test, so no time step carries over.
    AnimatorTest() { Platform::Time::Reset(); }
    ~AnimatorTest() override { Platform::Time::Reset(); }
    // At speed 2 a full run takes half a second, so a frame of 0.125 s moves the interpolant by a
    // quarter. It does not loop and therefore stays at the end.
    std::unique_ptr<Lerp> lerp = MakeLerp(2);
};

TEST_F(AnimatorTest, AFloatAnimatorFollowsItsAnimationWithoutClamping) {
    FloatAnimator a(0, 10, lerp.get());
    EXPECT_EQ(a.Result(), 0) << "at rest on From";
    a.Play(true);
    Tick(a, 1, 0.25f);
    // A quarter of a second at speed 2 gives 0.5, halfway from 0 to 10; the next frame reaches the
    // end and further ones stay there.
    EXPECT_FLOAT_EQ(a.Result(), 5);
    Tick(a, 1, 0.25f);
    EXPECT_FLOAT_EQ(a.Result(), 10);
    Tick(a, 3, 0.25f);
    EXPECT_FLOAT_EQ(a.Result(), 10);

    EaseAnimation back;
    back.Ease = Easing::Ease::EaseOutBack;
    back.SetLoop(false);
    FloatAnimator overshoot(0, 10, &back);
    overshoot.Play(true);
    float highest = 0;
    // Eighty frames of 1/60 s last about 1.33 s, longer than the one-second run at the default
    // speed, so the loop sees both the overshoot and the final rest.
    for (int i = 0; i < 80; ++i) {
        Tick(overshoot, 1);
        highest = std::max(highest, overshoot.Result());
    }
    EXPECT_GT(highest, 10.5f) << "passes above To";
    EXPECT_FLOAT_EQ(overshoot.Result(), 10) << "and settles on it";
}

TEST_F(AnimatorTest, AFloatAnimatorWithoutAnAnimationIgnoresPlayAndHoldsNaN) {
    FloatAnimator a;
    a.From = 3;
    a.Play(true);
    EXPECT_FALSE(a.Playing());
    Tick(a, 5);
    // Although From is 3, the result is NaN: without an animation there is no value to apply, and
    // users of the result can tell that from a real number.
    EXPECT_TRUE(std::isnan(a.Result()));
}

TEST_F(AnimatorTest, SwappingTheAnimationKeepsTheInterpolant) {
    FloatAnimator a(0, 10, lerp.get());
    a.Play(true);
    Tick(a, 1, 0.125f);
    ASSERT_FLOAT_EQ(a.Result(), 2.5f);
    auto slower = MakeLerp(1);
    a.SetAnimation(slower.get());
    Tick(a, 1, 0.25f);
    // The first frame moved the interpolant to 0.25. The slower animation adds 0.25 s at speed 1,
    // which makes 0.5 and a result of 5; starting over would give 2.5.
    EXPECT_FLOAT_EQ(a.Result(), 5) << "from 0.25 on at the new speed";
}

TEST_F(AnimatorTest, VectorAnimatorsRestDifferently) {
    Vector2Animator v2;
    v2.X.From = 4;
    v2.X.SetAnimation(lerp.get());
    v2.ResetValues();
    EXPECT_EQ(v2.Result().x, 4) << "a 2D animator rests on its from-values";
    EXPECT_TRUE(std::isnan(v2.Result().y)) << "and NaN on an axis without an animation";
    // Merging keeps the passed value wherever the result is NaN: x is taken from the animator, y
    // stays 2.
    EXPECT_EQ(v2.MergeResult({1, 2}), glm::vec2(4, 2));

    Vector3Animator v3;
    v3.Z.From = 4;
    v3.Z.SetAnimation(lerp.get());
    v3.ResetValues();
    EXPECT_TRUE(std::isnan(v3.Result().z)) << "a 3D animator leaves everything alone until it updates";
    // A frame of zero length is enough to fill in the result without moving the interpolant, so z
    // shows its From value of 4 and the other axes keep what is passed in.
    Tick(v3, 1, 0);
    EXPECT_EQ(v3.MergeResult({1, 2, 3}), glm::vec3(1, 2, 4));
}

class AnimatorComponentTest : public AnimatorTest {
protected:
    Platform::GameObject& Object() { return test.Scene().CreateObject("Box"); }
    TestSupport::TestScene test;
};

// Playing puts the From value on the group at once, before the delay starts to count, so the
// object does not show its old opacity while it waits.
TEST_F(AnimatorComponentTest, AGroupAnimatorPlaysWhenEnabledAndWaitsItsDelay) {
    Platform::GameObject& o = Object();
    auto& group = o.AddComponent<Platform::UiGroup>();
    auto& anim = o.AddComponent<GroupAlphaAnimator>();
    anim.Delay = 0.5f;
    anim.Animator.SetAnimation(lerp.get());
    anim.Animator.From = 0.2f;
    anim.Animator.To = 1;
    group.SetAlpha(0.9f);
    anim.Play(true);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.2f) << "the reset puts the rest value on";
    // Three frames add up to 0.375 s, still short of the 0.5 s delay.
    test.Step(3, 0.125f);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.2f) << "nothing moves during the delay";
    test.Step(1, 0.125f);
    // The fourth frame completes the delay and already animates: 0.125 s at speed 2 is a quarter
    // of the way from 0.2 to 1, which makes 0.4.
    EXPECT_FLOAT_EQ(group.Alpha(), 0.2f + 0.8f * 0.25f) << "the delay is up: the first animated frame";
    test.Step(4, 0.125f);
    EXPECT_FLOAT_EQ(group.Alpha(), 1);
}

TEST_F(AnimatorComponentTest, AGroupAnimatorWithoutAnAnimationLeavesTheOpacity) {
    Platform::GameObject& o = Object();
    auto& group = o.AddComponent<Platform::UiGroup>();
    group.SetAlpha(0.4f);
    o.AddComponent<GroupAlphaAnimator>();
    test.Step(5);
    // The animator's result is NaN here, and it must not reach the group as an opacity.
    EXPECT_FLOAT_EQ(group.Alpha(), 0.4f);
}

TEST_F(AnimatorComponentTest, AnimatorsCreatedDisabledInitialiseOnFirstUse) {
    // The squire screen's flair: built inactive, its animators switched off until it shows.
    Platform::GameObject& o = Object();
    // The object is made inactive before the components are added, and they are disabled before it
    // is activated again. This order keeps both animators uninitialised, which the two assertions
    // below confirm before the test relies on it.
    o.SetActive(false);
    auto& group = o.AddComponent<Platform::UiGroup>();
    o.AddComponent<Pellmont::CompositeTransform>();
    auto& alpha = o.AddComponent<GroupAlphaAnimator>();
    auto& move = o.AddComponent<TransformAnimator>();
    alpha.SetEnabled(false);
    move.SetEnabled(false);
    o.SetActive(true);
    ASSERT_FALSE(alpha.IsInitialized());
    ASSERT_FALSE(move.IsInitialized());
    alpha.Animator.SetAnimation(lerp.get());
    alpha.Animator.To = 1;
    move.Position.Y.SetAnimation(lerp.get());
    move.Position.Y.To = 3;

    alpha.SetEnabled(true);  // plays on enable
    // Playing must initialise the animator itself, since it has not been enabled yet, and the
    // request has to survive until it is.
    move.Play(true);         // played by code while still disabled
    move.SetEnabled(true);
    // Four frames at speed 2 finish the run; the fifth lets the compositor put the last offset on
    // the transform.
    test.Step(5, 0.125f);  // the compositor writes a frame later
    EXPECT_FLOAT_EQ(group.Alpha(), 1);
    EXPECT_NEAR(o.GetTransform().Position().y, 3, 1e-5f);
}

TEST_F(AnimatorComponentTest, ACompositeAnimatorLeavesAxesWithoutAnimations) {
    Platform::GameObject& o = Object();
    o.GetTransform().SetPosition({1, 2, 3});
    o.AddComponent<Pellmont::CompositeTransform>();
    auto& anim = o.AddComponent<TransformAnimator>();
    anim.Rotation.Z.SetAnimation(lerp.get());
    anim.Rotation.Z.To = 90;
    anim.Scale.X.SetAnimation(lerp.get());
    anim.Scale.X.To = 1;
    anim.Play(true);
    test.Step(5, 0.125f);
    const glm::vec3 euler = o.GetTransform().EulerAngles();
    EXPECT_NEAR(euler.z, 90, 1e-3f);
    EXPECT_NEAR(euler.x, 0, 1e-3f);
    EXPECT_NEAR(euler.y, 0, 1e-3f);
    EXPECT_EQ(o.GetTransform().Position(), glm::vec3(1, 2, 3));
    // Results are offsets on the base pose: the scale runs from 0 to 1 and is added to the base of
    // 1, which ends at 2. The axes without an animation give NaN and add nothing, so y stays 1 and
    // the position is unchanged.
    EXPECT_NEAR(o.GetTransform().LocalScale().x, 2, 1e-5f);
    EXPECT_EQ(o.GetTransform().LocalScale().y, 1);
}

// Stopping goes back to the From values, but only after the delay has passed once more; until then
// the last offsets remain in place.
TEST_F(AnimatorComponentTest, StopKeepsTheOffsetsUntilTheDelayHasRunOutAgain) {
    Platform::GameObject& o = Object();
    o.AddComponent<Pellmont::CompositeTransform>();
    auto& anim = o.AddComponent<TransformAnimator>();
    anim.Position.X.SetAnimation(lerp.get());
    anim.Position.X.From = 1;
    anim.Position.X.To = 5;
    anim.Play(true);
    test.Step(6, 0.125f);
    ASSERT_NEAR(o.GetTransform().Position().x, 5, 1e-5f);
    anim.Delay = 0.25f;
    anim.Stop();
    // Two frames of 0.125 s use up the delay of 0.25 s, and the transform still shows 5.
    test.Step(2, 0.125f);
    EXPECT_NEAR(o.GetTransform().Position().x, 5, 1e-5f) << "unchanged at once and during the delay";
    // These frames leave room for the reset and for the compositor, which writes the new offset a
    // frame later.
    test.Step(2, 0.125f);
    EXPECT_NEAR(o.GetTransform().Position().x, 1, 1e-5f) << "then back on the from-value";
}

TEST_F(AnimatorComponentTest, ARectAnimatorSizesItsRectangleAxisByAxis) {
    Platform::GameObject& o = Object();
    auto& rect = o.AddComponent<Platform::UiRect>();
    Pellmont::RectExtensions::SetSize(rect, 100, 50);
    o.AddComponent<Pellmont::CompositeTransform>();
    auto& anim = o.AddComponent<RectAnimator>();
    anim.Size.X.SetAnimation(lerp.get());
    anim.Size.X.From = 100;
    anim.Size.X.To = 200;
    anim.Play(true);
    test.Step(2, 0.125f);
    // Two frames bring the interpolant to 0.5, and the width is already 150: unlike the transform
    // offsets, the size does not wait for the compositor. The height has no animation and keeps
    // its 50.
    EXPECT_EQ(Pellmont::RectExtensions::GetSize(rect), glm::vec2(150, 50));
    test.Step(4, 0.125f);
    EXPECT_EQ(Pellmont::RectExtensions::GetSize(rect), glm::vec2(200, 50));
}

TEST_F(AnimatorComponentTest, MissingTargetsAreReported) {
    // The capture starts before the components are added, because the errors are counted without a
    // frame having run.
    TestSupport::LogCapture log;
    Platform::GameObject& o = Object();
    o.AddComponent<GroupAlphaAnimator>();
    // This object has neither a compositor nor a rectangle, so the rectangle animator lacks both,
    // while the group animator above lacks its group.
    o.AddComponent<RectAnimator>();
    EXPECT_EQ(log.Count(Platform::LogLevel::Error, "Component"), 1u) << log.Dump();
    EXPECT_EQ(log.Count(Platform::LogLevel::Error, "Compositor"), 1u) << log.Dump();
    EXPECT_EQ(log.Count(Platform::LogLevel::Error, "Target"), 1u) << log.Dump();
    // Nothing is checked after these frames; the animators only have to get through their updates
    // without targets.
    test.Step(5);
}

}  // namespace
