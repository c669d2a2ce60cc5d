// The animation controller: clips drive control properties, triggers switch states, clip ends
// are announced and lead on.
#include <gtest/gtest.h>

#include "platform/ui/animation_controller.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_group.h"
#include "support/ui_fixture.h"

namespace {

using Platform::AnimatedProperty;
using Platform::AnimationClip;
using Platform::AnimationController;
using Platform::AnimationTrack;

// Steps a controller with four states by fixed times and checks the animated properties, the
// current state and the clip ends collected in `ended`. Idle loops until "show" starts Show, which
// fades the group in, moves the icon and leads on to Shown by itself; "hide" then leads from Shown
// to Hide. The constructor wires all of this before a test begins, so each test starts in Idle
// with nothing announced.
class AnimationTest : public UiTest::UiFixture {
protected:
    AnimationTest() {
        Platform::Canvas& canvas = MakeCanvas();
        panel = &Platform::Ui::CreateElement(canvas.GetGameObject(), "Panel", {100, 100});
        icon = &Platform::Ui::CreateImage(panel->GetGameObject(), "Icon", Platform::Color::White(),
                                          {10, 10});
        group = &panel->GetGameObject().AddComponent<Platform::UiGroup>();
        controller = &panel->GetGameObject().AddComponent<AnimationController>();
        // Idle has no tracks and so moves nothing, but its length of one second still decides when
        // a loop ends.
        controller->AddState({"Idle", AnimationClip{"Idle", 1, true, {}}, "", 1});
        // A track with an empty path acts on the controller's own object, one with "Icon" on that
        // child. Points are pairs of time and value.
        controller->AddState(
            {"Show",
             AnimationClip{
                 "Show",
                 0.5f,
                 false,
                 {AnimationTrack::Linear("", AnimatedProperty::Alpha, {{0, 0}, {0.5f, 1}}),
                  AnimationTrack::Linear("Icon", AnimatedProperty::PositionX,
                                         {{0, 0}, {0.5f, 50}})}},
             "Shown", 1});
        controller->AddState({"Shown", AnimationClip{"Shown", 1, false, {}}, "", 1});
        controller->AddState(
            {"Hide",
             AnimationClip{
                 "Hide",
                 0.25f,
                 false,
                 {AnimationTrack::Linear("", AnimatedProperty::Alpha, {{0, 1}, {0.25f, 0}}),
                  AnimationTrack::Linear("Icon", AnimatedProperty::Active, {{0, 1}, {0.25f, 0}})}},
             "", 1});
        // No source state is named here, and the tests take this transition from Idle.
        controller->AddTransition({"", "show", "Show"});
        controller->AddTransition({"Shown", "hide", "Hide"});
        controller->ClipEnded().Add([this](const std::string& s) { ended.push_back(s); });
        // The component was added before it had any states. Switching it off and on comes last,
        // when states, transitions and listener are in place.
        controller->SetEnabled(false);
        controller->SetEnabled(true);
    }
    Platform::UiRect* panel = nullptr;
    Platform::Image* icon = nullptr;
    Platform::UiGroup* group = nullptr;
    AnimationController* controller = nullptr;
    std::vector<std::string> ended;
};

TEST_F(AnimationTest, TriggersPlayClipsOverProperties) {
    EXPECT_EQ(controller->CurrentState(), "Idle");
    controller->Trigger("show");
    // The step that takes the trigger also plays the clip: 0.25 of 0.5 seconds gives alpha 0.5 and
    // x 25.
    test.Step(1, 0.25f);
    EXPECT_EQ(controller->CurrentState(), "Show");
    EXPECT_NEAR(group->Alpha(), 0.5f, 1e-4);
    EXPECT_NEAR(icon->Rect()->AnchoredPosition().x, 25, 1e-3);
    EXPECT_FALSE(controller->IsTriggerSet("show")) << "a taken trigger is used up";
    test.Step(1, 0.25f);
    EXPECT_NEAR(group->Alpha(), 1, 1e-4) << "the last frame shows before the next state";
    EXPECT_EQ(controller->CurrentState(), "Shown");
    // Idle is not in the list, because it was left before its first second was over.
    EXPECT_EQ(ended, (std::vector<std::string>{"Show"}));
}

TEST_F(AnimationTest, ATriggerWithoutAMatchingTransitionWaits) {
    controller->Trigger("hide");  // only leaves Shown
    test.Step(3, 0.1f);
    EXPECT_EQ(controller->CurrentState(), "Idle");
    EXPECT_TRUE(controller->IsTriggerSet("hide"));
    controller->Trigger("show");
    // Five steps of 0.1 fill the 0.5 seconds of Show, so this ends in Shown with "hide" still
    // waiting.
    test.Step(5, 0.1f);
    EXPECT_EQ(controller->CurrentState(), "Shown");
    test.Step(1, 0.1f);
    EXPECT_EQ(controller->CurrentState(), "Hide") << "the waiting trigger fires once it matches";
    // Hide has now run 0.4 seconds, past its 0.25. It has no next state, so the end values stay
    // and the end is announced just once.
    test.Step(3, 0.1f);
    EXPECT_NEAR(group->Alpha(), 0, 1e-4);
    EXPECT_FALSE(icon->GetGameObject().ActiveSelf());
    EXPECT_EQ(ended, (std::vector<std::string>{"Show", "Hide"}));
}

TEST_F(AnimationTest, LoopingClipsAnnounceEveryLoop) {
    // 2.5 seconds pass the end of the one-second clip twice, at 1 and at 2.
    test.Step(10, 0.25f);
    EXPECT_EQ(ended.size(), 2u);
    EXPECT_EQ(controller->CurrentState(), "Idle");
}

TEST_F(AnimationTest, LinearAndSmoothTracks) {
    AnimationTrack t =
        AnimationTrack::Linear("", AnimatedProperty::ScaleX, {{0, 1}, {1, 3}, {2, 2}});
    // Outside the points the nearest end value holds: 1 before the first, 2 after the last.
    EXPECT_FLOAT_EQ(t.Evaluate(-1), 1);
    EXPECT_FLOAT_EQ(t.Evaluate(0.5f), 2) << "straight between points";
    EXPECT_FLOAT_EQ(t.Evaluate(1.5f), 2.5f);
    EXPECT_FLOAT_EQ(t.Evaluate(9), 2);
    AnimationTrack s = AnimationTrack::Smooth("", AnimatedProperty::ScaleX, {{0, 1}, {1, 3}});
    // A straight line would give 1.5 at a quarter of the way; the smooth curve lies below it there
    // and meets it at the middle.
    EXPECT_LT(s.Evaluate(0.25f), 1.5f) << "eases in";
    EXPECT_FLOAT_EQ(s.Evaluate(0.5f), 2);
}

}  // namespace
