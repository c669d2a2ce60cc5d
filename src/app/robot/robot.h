// The robot: a finger and a pair of eyes over a running scene, for tests and for the game's
// own autoplay. It finds controls and world objects by path or by the text they show, reads
// labels, asks whether a person could see and work a control, waits frames until something
// holds, and taps and drags. Every touch goes through the input collector into the frame's
// snapshot, exactly as a device's finger: the robot never calls a manager or a handler.
//
// A step that cannot be done (nothing at a path, a wait that runs out) returns the reason,
// which also names the screen shown, and hands it to the failure sink (a test failure in
// tests; the autoplay reports the returned result).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "app/robot/frame_driver.h"
#include "app/robot/robot_result.h"
#include "game/data/game_state.h"

namespace Platform {
class GameObject;
class InputCollector;
class Scene;
}  // namespace Platform

namespace Bagwright {

class Robot {
public:
    using FailureSink = std::function<void(const std::string& reason)>;
    /// Ten seconds of game time at sixty frames a second.
    static constexpr int kDefaultFrameLimit = 600;
    static constexpr int kDefaultDragSteps = 10;

    explicit Robot(std::unique_ptr<FrameDriver> driver, FailureSink onFailure = nullptr);
    Robot(const Robot&) = delete;
    Robot& operator=(const Robot&) = delete;

    FrameDriver& Driver() { return *driver; }
    Platform::Scene& Scene() const { return driver->Scene(); }
    Platform::InputCollector& Collector() { return driver->Input(); }
    /// Frames run through this robot so far.
    int FramesStepped() const { return framesStepped; }

    // ---- Looking (no frames run) ------------------------------------------------------------

    /// The object at a '/'-separated path from any object's name; null when absent (not a
    /// failure: absence may be what the caller checks).
    Platform::GameObject* Find(std::string_view path) const;
    /// The one visible object showing exactly `text` (a label's control, else the label).
    /// Null and a failure when none, or several, are visible.
    Platform::GameObject* FindByText(std::string_view text);
    /// The text a person reads on the object at `path`; nullopt and a failure without one.
    std::optional<std::string> LabelText(std::string_view path);
    /// False for a path that leads nowhere.
    bool IsVisible(std::string_view path) const;
    bool IsInteractable(std::string_view path) const;
    /// The screens shown, topmost first ("Modal over Tableau"), or "no screen"; with the game
    /// state when the scene has a game manager.
    std::string ShownScreen() const;
    /// The screen point over the object at `path` (see SceneQueries::CenterOf); the origin and
    /// a failure when there is none.
    glm::vec2 CenterOf(std::string_view path);
    /// A world point through the main camera; nullopt and a failure without one.
    std::optional<glm::vec2> WorldToScreen(glm::vec3 world);

    // ---- Waiting ----------------------------------------------------------------------------

    void Step(int frames = 1);
    /// Runs frames until `condition` holds (checked before each frame, so a condition that
    /// holds already costs none). After `frameLimit` frames it fails naming `what` and the
    /// screen shown.
    RobotResult WaitUntil(std::string_view what, const std::function<bool()>& condition,
                          int frameLimit = kDefaultFrameLimit);
    /// Until the game manager is in `state`.
    RobotResult WaitForState(GameState state, int frameLimit = kDefaultFrameLimit);
    /// Until a finger on the object at `path` would work it; the failure says what stood in
    /// the way at the end.
    RobotResult WaitUntilInteractable(std::string_view path, int frameLimit = kDefaultFrameLimit);

    // ---- The finger -------------------------------------------------------------------------

    /// Finger down, one frame, finger up, one frame.
    RobotResult Tap(glm::vec2 point, int finger = 0);
    /// At the object's centre, whether or not it would react: a disabled button is tapped too.
    RobotResult Tap(std::string_view path, int finger = 0);
    RobotResult TapText(std::string_view text, int finger = 0);
    /// Down at `from`, moves to `to` over `steps` frames, then up: a frame for each stage.
    /// `holdFrames` keeps the finger still at `to` before it lifts, so what it carries rests
    /// there rather than being flung.
    RobotResult Drag(glm::vec2 from, glm::vec2 to, int steps = kDefaultDragSteps, int finger = 0,
                     int holdFrames = 0);
    /// Drags the object at `path` by `delta` screen pixels.
    RobotResult DragBy(std::string_view path, glm::vec2 delta, int steps = kDefaultDragSteps, int finger = 0);
    /// Drags the object at `path` to a screen point.
    RobotResult DragTo(std::string_view path, glm::vec2 to, int steps = kDefaultDragSteps, int finger = 0);

    // Single stages; the caller steps frames in between.
    void Press(glm::vec2 point, int finger = 0);
    void MoveTo(glm::vec2 point, int finger = 0);
    void Release(glm::vec2 point, int finger = 0);

private:
    RobotResult Fail(std::string reason);
    /// Whether `condition` came to hold within `frameLimit` frames.
    bool StepUntil(const std::function<bool()>& condition, int frameLimit);
    Platform::GameObject* FindByText(std::string_view text, RobotResult& failure);
    std::optional<glm::vec2> CenterOrFail(std::string_view path, RobotResult& failure);
    std::optional<glm::vec2> CenterOrFail(const Platform::GameObject& object, RobotResult& failure);

    std::unique_ptr<FrameDriver> driver;
    FailureSink onFailure;
    int framesStepped = 0;
};

}  // namespace Bagwright
