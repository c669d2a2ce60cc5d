// Both faders over a UI group: their starting opacity, fades along the flat-ended curve that
// skip the part already covered, a fade time of 0, and a fade asked for before the fader set
// itself up.
#include <gtest/gtest.h>

#include <memory>

#include "framework/presentation/ui_fader.h"
#include "platform/ui/ui_group.h"
#include "support/log_capture.h"
#include "support/test_scene.h"

namespace {

using Pellmont::UI::GroupFader;

// The curve the expected opacities come from: 0 at 0, 0.5 at 0.5 and 1 at 1, with no slope at
// either end. It is symmetric, so a fade out at fraction f shows 1 - Smooth(f).
float Smooth(float f) { return 3 * f * f - 2 * f * f * f; }

class FaderTest : public ::testing::Test {
protected:
    template <class F>
    F& Make() {
        // Each call makes a new panel and points group at it, so after a second Make the checks
        // read the second panel only.
        Platform::GameObject& o = test.Scene().CreateObject("Panel");
        // The group goes on before the fader, which logs an error when its object has none.
        group = &o.AddComponent<Platform::UiGroup>();
        return o.AddComponent<F>();
    }
    TestSupport::TestScene test;
    Platform::UiGroup* group = nullptr;
};

TEST_F(FaderTest, TheTwoFadersStartHiddenAndShownWithTheirOwnTimes) {
    auto& quick = Make<Pellmont::UIFader>();
    EXPECT_EQ(group->Alpha(), 0);
    quick.FadeIn();
    test.Step(1, 0.25f);
    EXPECT_FLOAT_EQ(group->Alpha(), Smooth(0.5f)) << "half of its 0.5 s";
    test.Step(1, 0.25f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);

    auto& slow = Make<::UIFader>();
    EXPECT_EQ(group->Alpha(), 1);
    slow.FadeOut();
    test.Step(2, 0.25f);
    // Two steps of 0.25 s are 0.5 s, a third of this fader's 1.5 s.
    EXPECT_FLOAT_EQ(group->Alpha(), 1 - Smooth(1.0f / 3));
    test.Step(4, 0.25f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
    test.Step(4, 0.25f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0) << "the curve's end holds";
}

TEST_F(FaderTest, AFadeFromHalfWayTakesOnlyTheRestOfItsTime) {
    auto& fader = Make<::UIFader>();
    group->SetAlpha(0.5f);
    fader.FadeIn();
    test.Step(3, 0.125f);
    // The curve passes 0.5 at half its time, so the fade starts at 0.75 s of 1.5. Adding 3 × 0.125
    // s gives 1.125 s, which is 0.75 of the whole.
    EXPECT_FLOAT_EQ(group->Alpha(), Smooth(0.75f));
    test.Step(3, 0.125f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1) << "full after 0.75 s of its 1.5";
}

TEST_F(FaderTest, TurningAFadeRoundMidWayGoesBackFromWhereItIs) {
    auto& fader = Make<Pellmont::UIFader>();
    fader.FadeInTime = 1;
    fader.FadeOutTime = 1;
    fader.FadeIn();
    test.Step(2, 0.25f);
    ASSERT_FLOAT_EQ(group->Alpha(), 0.5f);
    fader.FadeOut();
    test.Step(1, 0.25f);
    // At opacity 0.5 the way out counts as half done, so 0.25 s of its 1 s reaches 0.75 and the
    // opacity is about 0.156.
    EXPECT_FLOAT_EQ(group->Alpha(), 1 - Smooth(0.75f));
    test.Step(1, 0.25f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
}

TEST_F(FaderTest, AFadeTimeOfZeroAppliesAtOnce) {
    auto& fader = Make<Pellmont::UIFader>();
    fader.FadeInTime = 0;
    fader.FadeOutTime = 0;
    fader.FadeIn();
    EXPECT_EQ(group->Alpha(), 1) << "without waiting for a frame";
    EXPECT_FALSE(fader.IsFading());
    test.Step();
    EXPECT_EQ(group->Alpha(), 1);
    fader.FadeOut();
    EXPECT_EQ(group->Alpha(), 0);
}

TEST_F(FaderTest, AFadeAskedForBeforeSetUpIsNotUndoneBySetUp) {
    // A builder makes a hidden panel and fades it out before the scene wakes its components.
    Platform::GameObject& o = test.Scene().CreateObject("Panel");
    // While the object is inactive its components are not set up, so FadeOut below runs first.
    o.SetActive(false);
    auto& g = o.AddComponent<Platform::UiGroup>();
    auto& fader = o.AddComponent<::UIFader>();
    fader.FadeOut();
    o.SetActive(true);
    test.Step(3, 0.25f);
    // 3 × 0.25 s is half of 1.5 s. A set-up that put back its own starting state would lose the
    // fade and fail here.
    EXPECT_FLOAT_EQ(g.Alpha(), 0.5f) << "half way through the fade out";
    test.Step(3, 0.25f);
    EXPECT_FLOAT_EQ(g.Alpha(), 0);
}

TEST_F(FaderTest, AFaderWithoutAGroupSaysSoAndDoesNothing) {
    TestSupport::LogCapture log;
    auto& fader = test.Scene().CreateObject("Bare").AddComponent<Pellmont::UIFader>();
    fader.FadeIn();
    test.Step(10);
    EXPECT_FALSE(fader.IsFading());
    // One error in total, although FadeIn was called and ten frames passed after set-up.
    EXPECT_EQ(log.Count(Platform::LogLevel::Error, "UI Group"), 1u) << log.Dump();
}

}  // namespace
