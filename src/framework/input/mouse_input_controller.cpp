/*
 * Supplies the base controller's pointer state from the platform mouse; screen z is 0, so
 * DepthTest alone sets how far away world points lie.
 */
#include "framework/input/mouse_input_controller.h"

#include "platform/input/input.h"
#include "platform/ui/ui_input.h"

namespace Pellmont {

bool MouseInputController::IsInputDown() const {
    return Platform::Input::GetMouseButton(static_cast<Platform::MouseButton>(button));
}

glm::vec3 MouseInputController::InputScreenPos() const {
    const glm::vec2 p = Platform::Input::MousePosition();
    return {p.x, p.y, 0};
}

bool MouseInputController::UIIsBlockingInput() const { return Platform::UiInput::IsMouseOverUi(); }

}  // namespace Pellmont
