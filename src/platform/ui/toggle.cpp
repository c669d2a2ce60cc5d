/*
 * Keeps the on value and fades the check graphic to match it; a click goes through SetOn, so it
 * notifies listeners as well.
 */
#include "platform/ui/toggle.h"

namespace Platform {

void Toggle::SetOn(bool value) {
    if (on == value) return;
    on = value;
    ShowCheck(false);
    // Raised after the value is stored, so a listener that calls IsOn reads the new state.
    changed.Invoke(on);
}

void Toggle::SetOnSilently(bool value) {
    if (on == value) return;
    on = value;
    ShowCheck(false);
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
    check = graphic;
    ShowCheck(true);
}

void Toggle::Click() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetOn(!on);
}

void Toggle::OnEnable() {
    Control::OnEnable();
    ShowCheck(true);
}

void Toggle::ShowCheck(bool instant) {
    if (Graphic* g = check.Get())
        g->CrossFadeAlpha(on ? 1.0f : 0.0f, instant ? 0 : Tints().fadeDuration, true);
}

}  // namespace Platform
