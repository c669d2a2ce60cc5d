// Scroll views: the glide after a fling, the spring back at the ends, clamping, the bars, and
// the value-changed event from fingers, the glide and code alike.
#include <gtest/gtest.h>

#include "platform/ui/scroll_view.h"
#include "support/ui_fixture.h"

namespace {

using Platform::ScrollMovement;

// Drives a vertical scroll view, 300 units high with 1200 units of content, by finger, wheel, bar
// and direct calls, then compares its position, velocity and reported changes. Position 1 is the
// top of the content and 0 the bottom, so the whole travel is 1200 - 300 = 900 units. The
// constructor sizes the content, subscribes, lays out and steps one frame before it empties
// `changes`; without that last step a test would also count events from the setup.
class ScrollViewTest : public UiTest::UiFixture {
protected:
    ScrollViewTest()
        : canvas(MakeCanvas()),
          parts(Platform::Ui::CreateScrollView(canvas.GetGameObject(), "List", false, true,
                                               {300, 300}, 20)) {
        parts.content.SetSizeDelta({280, 1200});
        parts.view.ValueChanged().Add([this](glm::vec2 p) { changes.push_back(p.y); });
        Layout();
        test.Step();
        changes.clear();
    }
    float Position() const { return parts.view.VerticalNormalizedPosition(); }
    glm::vec2 Centre() { return robot.CenterOf("Canvas/List/Viewport"); }

    // Members are initialised in declaration order and `parts` is built on this canvas, so it has
    // to stay above `parts`.
    Platform::Canvas& canvas;
    Platform::Ui::ScrollViewParts parts;
    std::vector<float> changes;
};

TEST_F(ScrollViewTest, StartsAtTheTopAndReportsCodeMoves) {
    EXPECT_NEAR(Position(), 1, 1e-4) << "the top of the content shows first";
    parts.view.SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(Position(), 0.25f, 1e-4);
    ASSERT_EQ(changes.size(), 1u) << "moving the view in code raises ValueChanged at once";
    EXPECT_NEAR(changes[0], 0.25f, 1e-4);
    test.Step();
    EXPECT_EQ(changes.size(), 1u) << "and only once";
    // Up by 90 of the 900 units of travel lowers the position by 0.1, from 0.25 to about 0.15.
    parts.content.SetAnchoredPosition(parts.content.AnchoredPosition() + glm::vec2(0, 90));
    test.Step();
    EXPECT_EQ(changes.size(), 2u) << "moving the content directly is noticed on the next frame";
}

TEST_F(ScrollViewTest, AFlingGlidesOnSlowsDownAndStops) {
    const glm::vec2 c = Centre();
    robot.Press(c);
    robot.Step();
    for (int i = 1; i <= 4; ++i) {
        robot.MoveTo(c + glm::vec2(0, 30.0f * float(i)));
        robot.Step();
    }
    // Released where the last move ended, so the release adds no motion of its own to the measured
    // speed.
    robot.Release(c + glm::vec2(0, 120));
    robot.Step();
    const float released = Position();
    const float speed = parts.view.Velocity().y;
    EXPECT_GT(speed, 500) << "about 30 units a frame at 60 frames a second";
    robot.Step(10);
    EXPECT_LT(Position(), released) << "it glides on after release";
    EXPECT_LT(parts.view.Velocity().y, speed) << "and slows down";
    robot.Step(600);
    EXPECT_EQ(parts.view.Velocity(), glm::vec2(0)) << "until it stops";
    const size_t seen = changes.size();
    EXPECT_GT(seen, 10u) << "the finger and the glide each reported their moves";
    robot.Step(5);
    EXPECT_EQ(changes.size(), seen) << "a resting view reports nothing";
    EXPECT_GE(Position(), -1e-3) << "an elastic view comes to rest inside its range";
}

TEST_F(ScrollViewTest, ATouchStopsTheGlide) {
    parts.view.SetVerticalNormalizedPosition(0.5f);
    // From the middle there are 450 units of travel each way; two frames at 800 a second use about
    // 27, so no end can stop the glide first.
    parts.view.SetVelocity({0, 800});
    robot.Step(2);
    // Without this check the test would also pass if the view had stopped by itself before the
    // touch.
    ASSERT_GT(parts.view.Velocity().y, 0);
    robot.Press(Centre());
    robot.Step();
    EXPECT_EQ(parts.view.Velocity(), glm::vec2(0));
}

TEST_F(ScrollViewTest, ElasticContentSpringsBackAndClampedContentStops) {
    // With inertia off the release adds no glide, so the spring alone brings the content back.
    parts.view.SetInertia(false);
    const glm::vec2 c = Centre();
    robot.Drag(c, c - glm::vec2(0, 200), 4);  // pull the top down, past its end
    EXPECT_GT(Position(), 1.0f) << "overdragged past the top";
    // Content that followed the finger one to one would overshoot by 200 of 900 units, about
    // 0.222.
    EXPECT_LT(Position() - 1.0f, 200.0f / 900.0f) << "with resistance";
    robot.Step(60);
    EXPECT_NEAR(Position(), 1.0f, 1e-3) << "and back after the spring";

    parts.view.SetMovement(ScrollMovement::Clamped);
    robot.Drag(c, c - glm::vec2(0, 200), 4);
    EXPECT_NEAR(Position(), 1.0f, 1e-4) << "clamped content never passes its end";
}

TEST_F(ScrollViewTest, TheBarFollowsTheViewAndMovesIt) {
    Platform::ScrollBar& bar = *parts.verticalBar;
    EXPECT_NEAR(bar.HandleSize(), 0.25f, 1e-3) << "300 of 1200 units show";
    EXPECT_NEAR(bar.Value(), 1, 1e-4);
    parts.view.SetVerticalNormalizedPosition(0.4f);
    EXPECT_NEAR(bar.Value(), 0.4f, 1e-4);
    bar.SetValue(0.75f);
    EXPECT_NEAR(Position(), 0.75f, 1e-4) << "setting the bar moves the content";
    EXPECT_NEAR(changes.back(), 0.75f, 1e-4);
    // Looked up after the view has moved to 0.75, so that the press lands on the handle where it
    // is now.
    const glm::vec2 handle = robot.CenterOf("Canvas/List/Scrollbar Vertical/Sliding Area/Handle");
    robot.Drag(handle, handle - glm::vec2(0, 100), 5);
    EXPECT_LT(Position(), 0.75f) << "dragging the handle down scrolls down";
}

TEST_F(ScrollViewTest, TheWheelScrollsTheViewUnderTheMouse) {
    // The wheel call takes no position, so the mouse has to be over the viewport first.
    robot.Collector().MouseMove(Centre());
    robot.Collector().MouseWheel({0, -3});
    robot.Step();
    EXPECT_LT(Position(), 1.0f);
    EXPECT_FALSE(changes.empty());
}

}  // namespace
