// Raw pointer events into per-frame snapshots: phases, deltas, finger ids, taps shorter than a
// frame, and the mouse standing in for a finger.
#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/input/input_collector.h"

namespace {

using Platform::Input;
using Platform::InputCollector;
using Platform::TouchPhase;

// Device events go into a collector, Publish closes the frame, and the assertions read the outcome
// back through the static Input queries. Whatever arrives between two Publish calls belongs to one
// frame, so events sent since the last Publish are not yet what the tests read. The collector is
// new for each test, but the published state lives in Input and outlasts it, so the fixture has to
// clear it.
class InputCollectorTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT ends a test early, so touches or buttons left down do not leak into
    // the next test.
    ~InputCollectorTest() override { Input::Reset(); }
    InputCollector collector;
};

TEST_F(InputCollectorTest, PhasesAndDeltasAcrossFrames) {
    collector.FingerDown(77, {10, 10});
    collector.Publish();
    // ASSERT stops the test if the touch is missing, so GetTouch(0) is not asked for an entry that
    // does not exist.
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0) << "device ids map onto small finger ids";
    collector.FingerMove(77, {15, 12});
    collector.Publish();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // From (10, 10) to (15, 12) is a step of (5, 2), measured against the previous snapshot.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(5, 2));
    // A Publish with no new event still changes the touch: the held finger turns Stationary and
    // its delta falls to zero.
    collector.Publish();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(0));
    // The up event brings its own position, 5 to the right of the last move, and the Ended touch
    // must report that one.
    collector.FingerUp(77, {20, 12});
    collector.Publish();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(20, 12));
    // An Ended touch is shown in one snapshot and is gone from the next.
    collector.Publish();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputCollectorTest, ATapBetweenTwoFramesIsNotLost) {
    collector.FingerDown(1, {5, 5});
    // Both events precede the first Publish, so the collector has to hold the release back: Began
    // comes out now, Ended in the next snapshot without a further event.
    collector.FingerUp(1, {5, 5});
    collector.Publish();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    collector.Publish();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(InputCollectorTest, FingerIdsAreReusedAndOrderIsDownOrder) {
    collector.FingerDown(100, {0, 0});
    collector.FingerDown(200, {1, 1});
    collector.Publish();
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    // The next Publish still carries finger 100 as Ended. It takes the one after that to leave two
    // touches, 200 and 300, instead of three.
    collector.FingerUp(100, {0, 0});
    collector.Publish();
    collector.FingerDown(300, {2, 2});
    collector.Publish();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1) << "the held finger first";
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0) << "the new finger takes the freed id";
    EXPECT_NE(Input::FindTouch(0), nullptr);
    EXPECT_EQ(Input::FindTouch(5), nullptr);
}

TEST_F(InputCollectorTest, CancelReportsCanceled) {
    collector.FingerDown(1, {0, 0});
    collector.Publish();
    collector.CancelAllFingers();
    collector.Publish();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    collector.Publish();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputCollectorTest, MouseButtonsWheelAndMouseAsFinger) {
    // Set before the press, so that one button event feeds both the button state and a touch.
    collector.SetMouseAsTouch(true);
    collector.MouseButtonEvent(Platform::MouseButton::Left, true, {30, 40});
    collector.MouseWheel({0, 2});
    collector.Publish();
    EXPECT_TRUE(Input::GetMouseButtonDown(Platform::MouseButton::Left));
    EXPECT_TRUE(Input::GetMouseButton(Platform::MouseButton::Left));
    EXPECT_EQ(Input::MouseScrollDelta(), glm::vec2(0, 2));
    ASSERT_EQ(Input::TouchCount(), 1) << "the left button is a finger too";
    collector.MouseMove({35, 40});
    collector.Publish();
    // Down marks the frame of the press alone, while the button itself stays held until the
    // release.
    EXPECT_FALSE(Input::GetMouseButtonDown(Platform::MouseButton::Left));
    EXPECT_EQ(Input::MouseScrollDelta(), glm::vec2(0)) << "the wheel counts per frame";
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    collector.MouseButtonEvent(Platform::MouseButton::Left, false, {35, 40});
    collector.Publish();
    EXPECT_TRUE(Input::GetMouseButtonUp(Platform::MouseButton::Left));
    EXPECT_FALSE(Input::GetMouseButton(Platform::MouseButton::Left));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(InputCollectorTest, AClickWithinOneFrameIsHeldForThatFrame) {
    collector.MouseButtonEvent(Platform::MouseButton::Right, true, {0, 0});
    // Press and release share a frame, so Up moves to the next snapshot; code that polls once a
    // frame then sees Down and Up in separate frames.
    collector.MouseButtonEvent(Platform::MouseButton::Right, false, {0, 0});
    collector.Publish();
    EXPECT_TRUE(Input::GetMouseButtonDown(Platform::MouseButton::Right));
    EXPECT_TRUE(Input::GetMouseButton(Platform::MouseButton::Right));
    EXPECT_FALSE(Input::GetMouseButtonUp(Platform::MouseButton::Right));
    collector.Publish();
    EXPECT_TRUE(Input::GetMouseButtonUp(Platform::MouseButton::Right));
    EXPECT_FALSE(Input::GetMouseButton(Platform::MouseButton::Right));
}

}  // namespace
