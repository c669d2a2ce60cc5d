/*
 * Each update adopts or refreshes one touch from the platform's list, and the queries answer from
 * that copy. The base update runs last, so whatever it asks of the overrides reflects this frame's
 * touch.
 */
#include "framework/input/touch_input_controller.h"

#include "platform/ui/ui_input.h"

namespace Pellmont {

namespace {
bool Lifted(Platform::TouchPhase phase) {
    return phase == Platform::TouchPhase::Ended || phase == Platform::TouchPhase::Canceled;
}
}  // namespace

void TouchInputController::Update(float dt) {
    const int count = Platform::Input::TouchCount();
    for (int i = 0; i < count; ++i) {
        const Platform::TouchPoint& t = Platform::Input::GetTouch(i);
        // A replacement finger must have just begun, unless the previous update saw no touches at
        // all. A second finger already resting on the glass when the first lifts is therefore not
        // taken over.
        if ((!hasTouch || Lifted(currentTouch.phase)) &&
            (t.phase == Platform::TouchPhase::Began || lastTouchCount == 0)) {
            currentTouch = t;
            hasTouch = true;
        } else if (hasTouch && t.fingerId == currentTouch.fingerId) {
            currentTouch = t;
        }
    }
    // Only the flag is dropped; currentTouch stays, so InputScreenPos still gives the last
    // position after release.
    if (count == 0) hasTouch = false;
    lastTouchCount = count;
    InputController::Update(dt);
}

bool TouchInputController::IsInputDown() const { return hasTouch && !Lifted(currentTouch.phase); }

bool TouchInputController::UIIsBlockingInput() const {
    if (!hasTouch) return false;
    return Platform::UiInput::PressBeganOnUi(currentTouch.fingerId) ||
           Platform::UiInput::IsPointerOverUi(currentTouch.fingerId);
}

}  // namespace Pellmont
