/*
 * Polls the pointer once per tick and turns it into a single touch, raising the down and up
 * signals as the pressed state changes. Derived controllers supply the pointer state; the base
 * keeps the touch and the blocked flag.
 */
#include "framework/input/input_controller.h"

#include "framework/input/touch_input_controller.h"
#include "platform/render/camera.h"

namespace Pellmont {

std::unique_ptr<InputController> InputController::GetController(Parameters& parameters) {
    return std::make_unique<TouchInputController>(parameters);
}

glm::vec3 InputController::InputWorldPos() const { return ScreenToWorld(InputScreenPos()); }

glm::vec3 InputController::ScreenToWorld(glm::vec3 pos) const {
    const Platform::Camera* camera = parameters.InputCamera.Get();
    if (!camera) return glm::vec3(0);
    return camera->ScreenToWorldPoint({pos.x, pos.y, pos.z + parameters.DepthTest});
}

void InputController::Update(float) {
    const bool down = IsInputDown();
    const bool uiBlocks = parameters.UIBlocksInput && down && UIIsBlockingInput();
    if (currentTouch.IsDown) {
        // Raised before the touch advances, so listeners receive the last tick's positions with
        // IsDown still true.
        if (!down) parameters.OnTouchUp.Invoke(currentTouch);
        Touch next = currentTouch;
        const glm::vec3 screen = InputScreenPos();
        next.Screen.Advance({screen.x, screen.y, 0});
        next.World.Advance(InputWorldPos());
        next.IsDown = down;
        currentTouch = next;
    } else if (down && !uiBlocks && !currentInputBlocked) {
        const glm::vec3 screen = InputScreenPos();
        currentTouch.Screen = Touch::TouchPos::At({screen.x, screen.y, 0});
        currentTouch.World = Touch::TouchPos::At(InputWorldPos());
        currentTouch.IsDown = true;
        parameters.OnTouchDown.Invoke(currentTouch);
    }
    // A press that starts over a control stays blocked after sliding off it, because the flag
    // holds while the pointer is down and clears on release.
    currentInputBlocked = down && (currentInputBlocked || uiBlocks);
}

}  // namespace Pellmont
