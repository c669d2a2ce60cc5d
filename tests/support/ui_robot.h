// A robot finger for UI tests: it finds controls and world objects by path, taps them, presses,
// drags and releases, stepping the test scene's frames as a person's finger would.
#pragma once

#include <string_view>

#include <glm/vec2.hpp>

#include "platform/input/input_collector.h"
#include "support/test_scene.h"

namespace Platform {
class GameObject;
}

namespace TestSupport {

class UiRobot {
public:
    /// Feeds the scene's frames with the robot's touches from now on.
    explicit UiRobot(TestScene& test);
    ~UiRobot();
    UiRobot(const UiRobot&) = delete;
    UiRobot& operator=(const UiRobot&) = delete;

    Platform::InputCollector& Collector() { return collector; }

    /// The object at a '/'-separated path from a root object's name; null when absent.
    Platform::GameObject* Find(std::string_view path) const;
    /// The screen point over the object's centre: its UI rectangle's on screen or world
    /// canvases, else its sprite's or position's through the main camera. Fails the test
    /// (and returns the origin) when the path leads nowhere.
    glm::vec2 CenterOf(std::string_view path) const;

    /// Finger down, one frame, finger up, one frame.
    void Tap(glm::vec2 point, int finger = 0);
    void Tap(std::string_view path, int finger = 0) { Tap(CenterOf(path), finger); }
    /// Down at `from`, moves to `to` over `steps` frames, then up: a frame for each stage.
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 10, int finger = 0);
    /// Drags the object at `path` by `delta` screen pixels.
    void DragBy(std::string_view path, glm::vec2 delta, int steps = 10, int finger = 0) {
        glm::vec2 c = CenterOf(path);
        Drag(c, c + delta, steps, finger);
    }

    // Single stages; the caller steps frames in between.
    void Press(glm::vec2 point, int finger = 0) { collector.FingerDown(finger, point); }
    void MoveTo(glm::vec2 point, int finger = 0) { collector.FingerMove(finger, point); }
    void Release(glm::vec2 point, int finger = 0) { collector.FingerUp(finger, point); }

    void Step(int frames = 1) { test.Step(frames, frameSeconds); }
    void SetFrameSeconds(float seconds) { frameSeconds = seconds; }

private:
    TestScene& test;
    Platform::InputCollector collector;
    float frameSeconds = 1.0f / 60.0f;
};

}  // namespace TestSupport
