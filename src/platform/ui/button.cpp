/*
 * Raises the click signal only while the button is active, enabled and interactable.
 */
#include "platform/ui/button.h"

namespace Platform {

void Button::Click() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    clicked.Invoke();
}

}  // namespace Platform
