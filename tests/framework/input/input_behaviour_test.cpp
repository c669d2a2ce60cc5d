// The tracked touch as fingers meet it: positions and their differences, the down and up
// events, a second finger, a pinch's lifted finger, and the small behaviours built on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "framework/input/default_input_camera.h"
#include "framework/input/do_on_tap.h"
#include "framework/input/input_behaviour.h"
#include "framework/input/move_on_touch.h"
#include "framework/presentation/compositor.h"
#include "platform/input/input.h"
#include "platform/input/input_collector.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "support/test_scene.h"

namespace {

using Pellmont::Touch;

// Records what the hooks hear, in screen pixels.
class Probe : public Pellmont::InputBehaviour {
public:
    // Each entry ends in a space, so one string comparison checks which hooks fired, where and in
    // what order.
    std::string log;
    // Counts ticks with a touch held, not touches.
    int touching = 0;

protected:
    void OnTouchDown(Touch t) override { log += "down" + At(t) + " "; }
    void OnTouchUp(Touch t) override { log += "up" + At(t) + " "; }
    void UpdateTouching(Touch, float) override { ++touching; }

private:
    // Coordinates are cut to whole pixels, which lets the expected logs be written with plain
    // integers.
    static std::string At(const Touch& t) {
        return "(" + std::to_string(int(t.Screen.Position.x)) + "," + std::to_string(int(t.Screen.Position.y)) + ")";
    }
};

class InputTest : public ::testing::Test {
protected:
    // Screen and input state are global, so both are set before anything in the scene reads them.
    // The poll hook publishes the collected finger events, so a FingerDown or FingerMove reaches
    // the behaviours only with a following Step.
    InputTest() {
        Platform::Screen::Set(540, 960, 160);
        Platform::Input::Reset();
        test.Loop().pollInput = [this] { fingers.Publish(); };
        Platform::GameObject& eye = test.Scene().CreateObject("Camera");
        eye.GetTransform().SetPosition({0, 0, -10});
        eye.AddComponent<Platform::Camera>();
        eye.AddComponent<Pellmont::DefaultInputCamera>();
    }
    // The same global state is put back, so the screen size and held fingers do not leak into the
    // next test.
    ~InputTest() override {
        Platform::Input::Reset();
        Platform::Screen::Reset();
    }
    // Each call creates its own object; the scene keeps it, and the reference is only borrowed.
    template <class T>
    T& Make() {
        return test.Scene().CreateObject("behaviour").AddComponent<T>();
    }
    void Step(int frames = 1) { test.Step(frames); }

    TestSupport::TestScene test;
    Platform::InputCollector fingers;
};

// At the default camera size of 5, 96 pixels make one world unit on a 960 pixel screen.
constexpr float PixelsPerUnit = 96;

// Two differences are told apart here: one against the previous frame, which falls back to zero
// when the finger rests, and one against the place where the touch began, which stays until the
// finger moves again.
TEST_F(InputTest, AStillTouchHasNoFrameMovementAndKeepsItsWholeDrag) {
    Probe& probe = Make<Probe>();
    Step();
    fingers.FingerDown(1, {270, 480});
    Step();
    fingers.FingerMove(1, {270 + PixelsPerUnit, 480});
    Step();
    // Three frames without a finger event follow the move. The first of them already has nothing
    // new to compare, so the frame difference must be zero, while the drag is still 96 pixels, or
    // one world unit.
    Step(3);
    const Touch& t = probe.currentTouch();
    EXPECT_TRUE(t.IsDown);
    EXPECT_NEAR(t.FrameDeltaPos().x, 0, 1e-5);
    EXPECT_NEAR(t.DeltaPos().x, 1, 1e-4);
    EXPECT_NEAR(t.DeltaPos().y, 0, 1e-4);
    // The camera stands at z = -10, so a touch 3 units in front of it lies at -7.
    EXPECT_NEAR(t.Position().z, -7, 1e-4) << "DepthTest units in front of the camera";
    // One tick for the press, one for the move and three at rest make five; the frame before the
    // press adds nothing.
    EXPECT_EQ(probe.touching, 5) << "every tick while held, the first one included";
}

// One sequence of finger events with the log it should leave. The name also becomes part of the
// test's name, so it must be unique and made of letters, digits or underscores.
struct Script {
    const char* name;
    // Each step: finger id (negative: lift it), x, y; a frame runs after each.
    std::vector<glm::vec3> steps;
    const char* log;
    bool downAtEnd;
};
void PrintTo(const Script& s, std::ostream* os) { *os << s.name; }

class TouchScripts : public InputTest, public ::testing::WithParamInterface<Script> {};

TEST_P(TouchScripts, HooksHearThis) {
    Probe& probe = Make<Probe>();
    Step();
    // Ids that have been pressed once. The first mention of an id presses it and later ones move
    // it. Lifting does not remove an id, so a script that wants a new touch uses a new id, as
    // NewTouchAfterAllLift does with finger 2.
    std::vector<int> down;
    for (const glm::vec3& s : GetParam().steps) {
        const int id = int(s.x);
        const glm::vec2 p{s.y, s.z};
        // The sign marks the lift, so ids in the scripts start at 1: zero has no negative.
        if (id < 0) {
            fingers.FingerUp(-id, p);
        } else if (std::find(down.begin(), down.end(), id) == down.end()) {
            fingers.FingerDown(id, p);
            down.push_back(id);
        } else {
            fingers.FingerMove(id, p);
        }
        Step();
    }
    // One more frame without events gives hooks that react a tick late the chance to be logged
    // before the comparison.
    Step();
    EXPECT_EQ(probe.log, GetParam().log);
    EXPECT_EQ(probe.currentTouch().IsDown, GetParam().downAtEnd);
}

// In the first script the finger lifts at x = 200, but the up hook hears 150, the position of the
// tick before. In PinchLiftLetsGo the tracked finger leaves while the second stays down and moves;
// the second does not take over, so no new down is logged. Only a finger pressed after all have
// lifted starts a new touch.
INSTANTIATE_TEST_SUITE_P(
    Input, TouchScripts,
    ::testing::Values(
        Script{"UpCarriesThePreviousTick", {{1, 100, 100}, {1, 150, 100}, {-1, 200, 100}}, "down(100,100) up(150,100) ",
               false},
        Script{"SecondFingerIsIgnored", {{1, 100, 100}, {2, 300, 300}, {2, 320, 300}, {2, 340, 300}}, "down(100,100) ",
               true},
        Script{"PinchLiftLetsGo", {{1, 100, 100}, {2, 300, 300}, {-1, 100, 100}, {2, 360, 300}}, "down(100,100) up(100,100) ",
               false},
        Script{"NewTouchAfterAllLift", {{1, 100, 100}, {-1, 100, 100}, {2, 50, 60}}, "down(100,100) up(100,100) down(50,60) ",
               true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputTest, FinalPositionsStayAfterTheUp) {
    Probe& probe = Make<Probe>();
    Step();
    fingers.FingerDown(1, {100, 100});
    Step();
    fingers.FingerUp(1, {180, 100});
    // The up hook hears the previous tick's position, but the stored touch ends on the lift
    // position, 180, and keeps it in the frame after.
    Step(2);
    EXPECT_FALSE(probe.currentTouch().IsDown);
    EXPECT_FLOAT_EQ(probe.currentTouch().Screen.Position.x, 180);
}

// The delay and the wait are in seconds; the wait passes before the first tap, and expected is how
// often the callback should run over all taps.
struct Tap {
    float delay;
    float waited;
    bool multiple;
    int taps;
    int expected;
};
void PrintTo(const Tap& t, std::ostream* os) {
    *os << "delay " << t.delay << " waited " << t.waited << (t.multiple ? " multiple" : "") << " taps " << t.taps;
}

class Taps : public InputTest, public ::testing::WithParamInterface<Tap> {};

TEST_P(Taps, FireAfterTheDelayAndOnceUnlessAllowed) {
    auto& tap = Make<Pellmont::DoOnTap>();
    tap.SetActivateDelay(GetParam().delay);
    tap.AllowMultipleTaps = GetParam().multiple;
    int fired = 0;
    tap.OnTap.Add([&] { ++fired; });
    // Ten frames of 0.1 s make a second, so a wait of 0.5 becomes 5 frames and a wait of 2 becomes
    // 20.
    test.Step(int(GetParam().waited * 10), 0.1f);
    for (int i = 0; i < GetParam().taps; ++i) {
        fingers.FingerDown(1, {10, 10});
        Step();
        fingers.FingerUp(1, {10, 10});
        // Press and lift need separate frames to be seen as two events, and the second frame after
        // the lift separates this tap from the next press.
        Step(2);
    }
    EXPECT_EQ(fired, GetParam().expected);
}

// Waiting 0.5 s against a delay of 1 s fires nothing, and waiting 2 s fires once. With no delay,
// three taps still fire once, unless multiple taps are allowed, which gives three.
INSTANTIATE_TEST_SUITE_P(Input, Taps,
                         ::testing::Values(Tap{1, 0.5f, false, 1, 0}, Tap{1, 2, false, 1, 1}, Tap{0, 0, false, 3, 1},
                                           Tap{0, 0, true, 3, 3}));

// The drag is in world units, and target is the speed expected for it.
struct Speed {
    float drag;
    float target;
};
void PrintTo(const Speed& s, std::ostream* os) { *os << "drag " << s.drag; }

class MoveSpeeds : public InputTest, public ::testing::WithParamInterface<Speed> {};

TEST_P(MoveSpeeds, TargetSpeedFollowsTheDrag) {
    Platform::GameObject& o = test.Scene().CreateObject("mover");
    o.AddComponent<Pellmont::CompositeTransform>();
    auto& move = o.AddComponent<Pellmont::MoveOnTouch>();
    Step();
    fingers.FingerDown(1, {270, 480});
    Step();
    // The drag is turned back into pixels: 0.3 units become 28.8 pixels to the right of the press.
    fingers.FingerMove(1, {270 + GetParam().drag * PixelsPerUnit, 480});
    Step();
    EXPECT_NEAR(move.TargetSpeed(), GetParam().target, 1e-3);
    fingers.FingerUp(1, {270, 480});
    Step(2);
    // Letting go sets the target to exactly zero, whatever the drag was.
    EXPECT_EQ(move.TargetSpeed(), 0);
}

// A drag of 0.05 gives no speed at all, 0.3 gives 0.8 and 2 gives 2, so the speed is not simply
// proportional to the drag.
INSTANTIATE_TEST_SUITE_P(Input, MoveSpeeds, ::testing::Values(Speed{0.05f, 0}, Speed{0.3f, 0.8f}, Speed{2, 2}));

}  // namespace
