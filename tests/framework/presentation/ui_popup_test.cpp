// The pop-up through its states: hidden with its canvas off, scaling and fading in while it
// counts its time down, going away, and hidden again once the fade has ended, whatever value
// the authored out-curve ends on.
#include <gtest/gtest.h>

#include <memory>

#include "framework/presentation/curve_animation.h"
#include "framework/presentation/lerp.h"
#include "framework/presentation/ui_popup.h"
#include "platform/input/input.h"
#include "support/log_capture.h"
#include "support/test_scene.h"

namespace {

using Pellmont::UI::UIPopup;
using State = UIPopup::AnimationState;

// Speed counts whole runs per second, so 4 is over after 0.25 s and 2 after 0.5 s. Looping is off
// because the pop-up can only move on from a fade that ends.
std::unique_ptr<Pellmont::Animation::Lerp> Once(float speed) {
    auto a = std::make_unique<Pellmont::Animation::Lerp>();
    a->SetSpeed(speed);
    a->SetLoop(false);
    return a;
}

class PopupTest : public ::testing::Test {
protected:
    // The screen is global, so the destructor resets it for the next test. This body runs after
    // the members are built, when the scene exists but no canvas has been added.
    PopupTest() { Platform::Screen::Set(540, 960, 160); }
    ~PopupTest() override { Platform::Screen::Reset(); }

    // The scene owns the pop-up returned here; the animations stay with the fixture and are lent
    // as plain pointers. A null argument leaves the out-fade on the same Lerp as the out-scale.
    UIPopup& Make(Pellmont::Animation::AnimationObject* outOpacity = nullptr) {
        Platform::GameObject& o = test.Scene().CreateObject("Popup");
        canvas = &o.AddComponent<Platform::Canvas>();
        group = &o.AddComponent<Platform::UiGroup>();
        auto& p = o.AddComponent<UIPopup>();
        p.Duration = 1;
        p.InScaleAnim = in.get();
        p.InOpacityAnim = in.get();  // one asset may drive both: the interpolants are the pop-up's
        p.OutScaleAnim = out.get();
        p.OutOpacityAnim = outOpacity ? outOpacity : out.get();
        p.OnAnimStarted.Add([this] { ++started; });
        p.OnAnimFinished.Add([this] { ++finished; });
        return p;
    }

    TestSupport::TestScene test;
    std::unique_ptr<Pellmont::Animation::Lerp> in = Once(4);   // a quarter of a second
    std::unique_ptr<Pellmont::Animation::Lerp> out = Once(2);  // half a second
    Platform::Canvas* canvas = nullptr;
    Platform::UiGroup* group = nullptr;
    int started = 0;
    int finished = 0;
};

TEST_F(PopupTest, ShowsWaitsGoesAwayAndHides) {
    UIPopup& popup = Make();
    EXPECT_EQ(popup.State(), State::Hidden);
    EXPECT_FALSE(canvas->Enabled());

    popup.StartAnimation();
    EXPECT_EQ(popup.State(), State::Visible);
    EXPECT_TRUE(canvas->Enabled());
    EXPECT_EQ(started, 1);
    test.Step(1, 0.125f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);
    EXPECT_FLOAT_EQ(popup.GetTransform().LocalScale().x, 0.5f);
    test.Step(1, 0.125f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    // Two steps have passed already, so these five make 7 x 0.125 = 0.875 s. The time runs from
    // the start and includes the fade in.
    test.Step(5, 0.125f);
    EXPECT_EQ(popup.State(), State::Visible) << "0.875 s of its 1 s";
    test.Step(1, 0.125f);
    EXPECT_EQ(popup.State(), State::Out);

    test.Step(1, 0.25f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);
    EXPECT_FLOAT_EQ(popup.GetTransform().LocalScale().y, 0.5f);
    EXPECT_EQ(finished, 0);
    test.Step(1, 0.25f);
    EXPECT_EQ(popup.State(), State::Hidden);
    EXPECT_FALSE(canvas->Enabled());
    EXPECT_EQ(finished, 1);
    // The finish must be raised once for a showing, not again on each hidden frame.
    test.Step(10);
    EXPECT_EQ(finished, 1);
}

TEST_F(PopupTest, LeavesOutWhenItsCurveEndsShortOfTransparent) {
    Pellmont::Animation::CurveAnimation fadeToTenth;
    // The curve ends on 0.9 instead of 1, so the pop-up has to leave on the animation's end and
    // not on its value.
    fadeToTenth.Curve = Platform::AnimationCurve::Linear(0, 0, 1, 0.9f);
    fadeToTenth.SetSpeed(2);
    fadeToTenth.SetLoop(false);
    UIPopup& popup = Make(&fadeToTenth);
    popup.StartAnimation();
    // Eight steps use up the 1 s and the ninth is the first 0.125 s of the 0.5 s fade. The four
    // after it are one more than the fade still needs.
    test.Step(9, 0.125f);
    ASSERT_EQ(popup.State(), State::Out);
    test.Step(4, 0.125f);
    EXPECT_EQ(popup.State(), State::Hidden);
    EXPECT_EQ(finished, 1);
}

TEST_F(PopupTest, StartingAgainRaisesTheStartAndRestartsOnlyWhileGoingAway) {
    UIPopup& popup = Make();
    popup.StartAnimation();
    test.Step(3, 0.125f);
    {
        TestSupport::LogCapture log;
        popup.StartAnimation();
        EXPECT_EQ(log.Count(Platform::LogLevel::Warning, "Attempt to set state to current state: Visible"), 1u)
            << log.Dump();
    }
    EXPECT_EQ(started, 2);
    // With the three steps before, this makes 8 x 0.125 = 1 s counted from the first start: the
    // second start raised its event but did not give the pop-up more time.
    test.Step(5, 0.125f);
    ASSERT_EQ(popup.State(), State::Out);
    test.Step(1, 0.25f);
    popup.StartAnimation();
    EXPECT_EQ(popup.State(), State::Visible);
    // The out-fade was interrupted at half. An in-fade that went on from there would reach 1 after
    // this 0.125 s, while one that starts over gives 0.5.
    test.Step(1, 0.125f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f) << "the in-fade starts over";
    test.Step(6, 0.125f);
    EXPECT_EQ(popup.State(), State::Visible) << "with its full time again";
    test.Step(1, 0.125f);
    EXPECT_EQ(popup.State(), State::Out);
}

TEST_F(PopupTest, MissingAnimationsAreReportedByName) {
    TestSupport::LogCapture log;
    Platform::GameObject& o = test.Scene().CreateObject("Bare");
    auto& popup = o.AddComponent<UIPopup>();
    // The errors are looked for before any step, so they must come from adding the component.
    for (const char* name : {"In Scale Anim", "In Opacity Anim", "Out Scale Anim", "Out Opacity Anim"})
        EXPECT_EQ(log.Count(Platform::LogLevel::Error, name), 1u) << name << "\n" << log.Dump();
    popup.StartAnimation();
    test.Step(200);
    EXPECT_EQ(popup.State(), State::Hidden) << "nothing to play: it shows its time and goes";
}

}  // namespace
