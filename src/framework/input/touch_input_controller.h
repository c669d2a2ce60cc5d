// TouchInputController: tracks the first finger of the platform's touch list; a second finger
// is ignored while the first is held.
#pragma once

#include "framework/input/input_controller.h"
#include "platform/input/input.h"

namespace Pellmont {

class TouchInputController : public InputController {
public:
    using InputController::InputController;

    void Update(float dt) override;
    /// A lifted or cancelled tracked finger is not down, even while another finger stays on
    /// the glass: after a pinch, the finger that lifted lets go of what it held.
    bool IsInputDown() const override;
    glm::vec3 InputScreenPos() const override { return {currentTouch.position.x, currentTouch.position.y, 0}; }
    bool UIIsBlockingInput() const override;

private:
    bool hasTouch = false;
    int lastTouchCount = 0;
    Platform::TouchPoint currentTouch;
};

}  // namespace Pellmont
