// MouseInputController: the primary mouse button as the one touch, for a build that reads the
// mouse directly rather than as a finger.
#pragma once

#include "framework/input/input_controller.h"

namespace Pellmont {

class MouseInputController : public InputController {
public:
    static constexpr int button = 0;

    using InputController::InputController;

    bool IsInputDown() const override;
    glm::vec3 InputScreenPos() const override;
    bool UIIsBlockingInput() const override;
};

}  // namespace Pellmont
