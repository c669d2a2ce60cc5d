/*
 * Turns paths and shown texts into objects through the scene queries, turns those into screen
 * points, and sends finger events to the driver's collector. An event takes effect in the next
 * frame the driver runs, so gestures step frames between their stages. The path and text forms
 * resolve a point first and then use the gesture that takes points. Failures are worded in one
 * place, which adds the screens shown and calls the sink before the result goes back to the
 * caller.
 */
#include "app/robot/robot.h"

#include <glm/common.hpp>

#include <algorithm>

#include "app/robot/scene_queries.h"
#include "game/flow/game_manager.h"
#include "platform/input/input_collector.h"
#include "platform/render/camera.h"
#include "platform/scene/enum_names.h"

namespace Bagwright {
namespace {

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

}  // namespace

Robot::Robot(std::unique_ptr<FrameDriver> driver, FailureSink onFailure)
    : driver(std::move(driver)), onFailure(std::move(onFailure)) {}

// Calls the sink at the moment of failure, so a caller that drops the result still gets the
// report. The reason is moved into the result only after the sink has read it. With no screen and
// no game manager, a missing "Shop" reads: robot: no object at "Shop"; screen shown: no screen.
RobotResult Robot::Fail(std::string reason) {
    reason = "robot: " + reason + "; screen shown: " + ShownScreen();
    if (onFailure) onFailure(reason);
    return RobotResult::Failure(std::move(reason));
}

// ---- Looking -------------------------------------------------------------------------------

Platform::GameObject* Robot::Find(std::string_view path) const { return SceneQueries::Find(Scene(), path); }

// The local result can be dropped here because the sink has already had the failure when the other
// overload returns.
Platform::GameObject* Robot::FindByText(std::string_view text) {
    RobotResult failure;
    return FindByText(text, failure);
}

// Succeeds on exactly one visible match, even if hidden objects show the same text. The hidden
// ones matter only when nothing is visible: their paths and reasons then go into the message.
// `failure` is written only when null is returned.
Platform::GameObject* Robot::FindByText(std::string_view text, RobotResult& failure) {
    const std::vector<Platform::GameObject*> all = SceneQueries::FindAllByText(Scene(), text);
    std::vector<Platform::GameObject*> visible;
    std::string hidden;
    for (Platform::GameObject* o : all) {
        const std::string why = SceneQueries::WhyHidden(*o);
        if (why.empty()) {
            visible.push_back(o);
        } else {
            hidden += (hidden.empty() ? "" : ", ") + SceneQueries::PathOf(*o) + " (" + why + ")";
        }
    }
    if (visible.size() == 1) return visible.front();
    if (visible.empty()) {
        failure = Fail("nothing visible shows the text " + Quoted(text) + (hidden.empty() ? "" : "; hidden: " + hidden));
        return nullptr;
    }
    std::string paths;
    for (Platform::GameObject* o : visible) paths += (paths.empty() ? "" : ", ") + SceneQueries::PathOf(*o);
    failure = Fail(std::to_string(visible.size()) + " visible objects show the text " + Quoted(text) + ": " + paths);
    return nullptr;
}

// Does not ask whether the object is visible, so the label of a hidden object is returned as well.
// A missing object and a missing label fail with different messages.
std::optional<std::string> Robot::LabelText(std::string_view path) {
    const Platform::GameObject* o = Find(path);
    if (!o) {
        Fail("no object at " + Quoted(path));
        return std::nullopt;
    }
    std::optional<std::string> text = SceneQueries::ShownText(*o);
    if (!text) Fail(Quoted(path) + " shows no label");
    return text;
}

bool Robot::IsVisible(std::string_view path) const {
    const Platform::GameObject* o = Find(path);
    return o && SceneQueries::WhyHidden(*o).empty();
}

bool Robot::IsInteractable(std::string_view path) const {
    const Platform::GameObject* o = Find(path);
    return o && SceneQueries::WhyNotInteractable(Scene(), *o).empty();
}

std::string Robot::ShownScreen() const {
    std::string shown;
    for (const std::string& name : SceneQueries::ShownScreens(Scene())) shown += (shown.empty() ? "" : " over ") + name;
    if (shown.empty()) shown = "no screen";
    if (const GameManager* game = GameManager::Instance()) shown += " (game state " + Platform::EnumName(game->State()) + ")";
    return shown;
}

// The origin is also a possible screen point, so the returned value alone does not tell success
// from failure; the sink does.
glm::vec2 Robot::CenterOf(std::string_view path) {
    RobotResult failure;
    return CenterOrFail(path, failure).value_or(glm::vec2(0));
}

std::optional<glm::vec2> Robot::CenterOrFail(std::string_view path, RobotResult& failure) {
    const Platform::GameObject* o = Find(path);
    if (!o) {
        failure = Fail("no object at " + Quoted(path));
        return std::nullopt;
    }
    return CenterOrFail(*o, failure);
}

// Fails only for want of a camera. A hidden object or one off the screen still yields a point, so
// a tap on it goes ahead.
std::optional<glm::vec2> Robot::CenterOrFail(const Platform::GameObject& object, RobotResult& failure) {
    std::optional<glm::vec2> centre = SceneQueries::CenterOf(object);
    if (!centre) failure = Fail(Quoted(SceneQueries::PathOf(object)) + " is a world object and no camera sees it");
    return centre;
}

std::optional<glm::vec2> Robot::WorldToScreen(glm::vec3 world) {
    const Platform::Camera* camera = Platform::Camera::Main();
    if (!camera) {
        Fail("the scene has no main camera to look at the world through");
        return std::nullopt;
    }
    return glm::vec2(camera->WorldToScreenPoint(world));
}

// ---- Waiting -------------------------------------------------------------------------------

void Robot::Step(int frames) {
    // A count of zero or less runs no frame.
    for (int i = 0; i < frames; ++i) {
        driver->StepFrame();
        ++framesStepped;
    }
}

// Looks at the condition once more than it steps, so what the last frame brought about still
// counts. With a limit of 2 it checks, steps, checks, steps and checks; with a limit of 0 it
// checks once and runs nothing.
bool Robot::StepUntil(const std::function<bool()>& condition, int frameLimit) {
    for (int frame = 0;; ++frame) {
        if (condition()) return true;
        if (frame >= frameLimit) return false;
        Step();
    }
}

RobotResult Robot::WaitUntil(std::string_view what, const std::function<bool()>& condition, int frameLimit) {
    // A negative limit would run no frame either; raising it to zero keeps the number in the
    // failure message true.
    frameLimit = std::max(frameLimit, 0);
    if (StepUntil(condition, frameLimit)) return {};
    return Fail("waited " + std::to_string(frameLimit) + " frames for " + std::string(what));
}

RobotResult Robot::WaitForState(GameState state, int frameLimit) {
    const std::string name = Platform::EnumName(state);
    return WaitUntil("game state " + name, [state] {
        // The manager is looked up afresh on each check, so one that appears or is replaced during
        // the wait is seen.
        const GameManager* game = GameManager::Instance();
        return game && game->State() == state;
    }, frameLimit);
}

// Uses StepUntil directly because WaitUntil takes its wording before the wait begins, while the
// reason here is known only at the end. The lambda overwrites `why` on each check, so the message
// gives the last obstacle. The object is found anew each time, since frames may create or destroy
// it.
RobotResult Robot::WaitUntilInteractable(std::string_view path, int frameLimit) {
    frameLimit = std::max(frameLimit, 0);
    std::string why;
    auto ready = [&] {
        const Platform::GameObject* o = Find(path);
        why = o ? SceneQueries::WhyNotInteractable(Scene(), *o) : "there is nothing at that path";
        return why.empty();
    };
    if (StepUntil(ready, frameLimit)) return {};
    return Fail("waited " + std::to_string(frameLimit) + " frames for " + Quoted(path) +
                " to be interactable (" + why + ")");
}

// ---- The finger ----------------------------------------------------------------------------

void Robot::Press(glm::vec2 point, int finger) { Collector().FingerDown(finger, point); }
void Robot::MoveTo(glm::vec2 point, int finger) { Collector().FingerMove(finger, point); }
void Robot::Release(glm::vec2 point, int finger) { Collector().FingerUp(finger, point); }

// The frame after the press lets the scene see the finger down before it lifts, and the last frame
// lets it handle the release before the caller goes on. The result is success whether or not
// anything reacted.
RobotResult Robot::Tap(glm::vec2 point, int finger) {
    Press(point, finger);
    Step();
    Release(point, finger);
    Step();
    return {};
}

RobotResult Robot::Tap(std::string_view path, int finger) {
    RobotResult failure;
    const std::optional<glm::vec2> centre = CenterOrFail(path, failure);
    // The point is fixed before the press; an object that moves during the tap is not followed.
    return centre ? Tap(*centre, finger) : failure;
}

RobotResult Robot::TapText(std::string_view text, int finger) {
    RobotResult failure;
    const Platform::GameObject* o = FindByText(text, failure);
    if (!o) return failure;
    const std::optional<glm::vec2> centre = CenterOrFail(*o, failure);
    return centre ? Tap(*centre, finger) : failure;
}

// Runs steps + holdFrames + 2 frames, so 12 with the defaults.
RobotResult Robot::Drag(glm::vec2 from, glm::vec2 to, int steps, int finger, int holdFrames) {
    // At least one step is needed: it avoids a division by zero below and makes sure the finger
    // reaches `to` before it lifts.
    steps = steps > 0 ? steps : 1;
    Press(from, finger);
    Step();
    for (int i = 1; i <= steps; ++i) {
        // The last step has a ratio of 1 and lands on `to`. From x = 0 to x = 100 in 4 steps the
        // finger visits 25, 50, 75 and 100.
        MoveTo(glm::mix(from, to, float(i) / float(steps)), finger);
        Step();
    }
    if (holdFrames > 0) Step(holdFrames);
    Release(to, finger);
    Step();
    return {};
}

RobotResult Robot::DragBy(std::string_view path, glm::vec2 delta, int steps, int finger) {
    RobotResult failure;
    const std::optional<glm::vec2> centre = CenterOrFail(path, failure);
    // Both ends are measured from the centre found before the press, so the object's own movement
    // does not shift the target.
    return centre ? Drag(*centre, *centre + delta, steps, finger) : failure;
}

RobotResult Robot::DragTo(std::string_view path, glm::vec2 to, int steps, int finger) {
    RobotResult failure;
    const std::optional<glm::vec2> centre = CenterOrFail(path, failure);
    return centre ? Drag(*centre, to, steps, finger) : failure;
}

}  // namespace Bagwright
