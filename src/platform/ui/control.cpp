/*
 * Derives one visual state from the interactable flag, the presses held and the hover flag, and
 * fades the target graphic to that state's tint. The pointer methods change these inputs and then
 * call RefreshState, which picks the state. It also runs after each frame, because a UI group
 * above can block interaction without telling the control.
 */
#include "platform/ui/control.h"

#include "platform/scene/component.h"
#include "platform/ui/ui_group.h"

namespace Platform {

Color ControlTints::For(ControlState s) const {
    Color c = normal;
    switch (s) {
        case ControlState::Normal:
            c = normal;
            break;
        case ControlState::Highlighted:
            c = highlighted;
            break;
        case ControlState::Pressed:
            c = pressed;
            break;
        case ControlState::Selected:
            c = selected;
            break;
        case ControlState::Disabled:
            c = disabled;
            break;
    }
    // The multiplier also scales alpha, and each channel stops at 1: 0.78 times 1.5 would be 1.17
    // and becomes 1.
    return {std::min(1.0f, c.r * multiplier), std::min(1.0f, c.g * multiplier),
            std::min(1.0f, c.b * multiplier), std::min(1.0f, c.a * multiplier)};
}

void Control::SetInteractable(bool value) {
    if (interactable == value) return;
    interactable = value;
    RefreshState(false);
}

bool Control::IsInteractable() const {
    return interactable && UiGroup::AllowsInteraction(GetGameObject());
}

void Control::SetTargetGraphic(Graphic* graphic) {
    // Set even when the graphic is unchanged or null, so OnCreate does not replace an explicit
    // choice.
    targetChosen = true;
    if (graphic == targetGraphic.Get()) return;
    // The old graphic drops the state's tint, the new one shows it.
    if (Graphic* old = targetGraphic.Get()) old->CrossFadeColor(Color::White(), 0, true);
    targetGraphic = graphic;
    ApplyStateTint(state, true);
}

void Control::SetTints(const ControlTints& value) {
    tints = value;
    ApplyStateTint(state, true);
}

void Control::ApplyStateTint(ControlState newState, bool instant) {
    // The fade ignores the time scale, so states still change visibly while game time is stopped.
    if (Graphic* g = targetGraphic.Get())
        g->CrossFadeColor(tints.For(newState), instant ? 0 : tints.fadeDuration, true);
}

// Disabled wins over pressed, and pressed over highlighted. A press dragged off the control no
// longer counts as pressed, but its slot stays taken so it can come back.
void Control::RefreshState(bool instant) {
    ControlState next = ControlState::Normal;
    if (!IsInteractable()) {
        next = ControlState::Disabled;
    } else {
        bool pressedOver = false;
        for (const Press& p : presses) pressedOver |= p.pointerId >= 0 && p.over;
        if (pressedOver) {
            next = ControlState::Pressed;
        } else if (hovered) {
            next = ControlState::Highlighted;
        }
    }
    // An instant refresh goes on even without a change, which repaints the tint on enabling.
    if (next == state && !instant) return;
    state = next;
    ApplyStateTint(state, instant);
}

// A negative id marks a free slot, so pointer ids must be zero or more. With all ten slots taken,
// a further press is not recorded.
void Control::PointerDown(int pointerId) {
    for (Press& p : presses) {
        if (p.pointerId < 0) {
            p = {pointerId, true};
            break;
        }
    }
    RefreshState(false);
}

void Control::PointerOver(int pointerId, bool over) {
    for (Press& p : presses) {
        if (p.pointerId == pointerId && p.over != over) {
            p.over = over;
            RefreshState(false);
        }
    }
}

void Control::PointerUp(int pointerId) {
    for (Press& p : presses) {
        if (p.pointerId == pointerId) p = Press{};
    }
    RefreshState(false);
}

void Control::SetHovered(bool value) {
    if (hovered == value) return;
    hovered = value;
    RefreshState(false);
}

void Control::OnCreate() {
    if (!targetChosen) targetGraphic = GetComponent<Graphic>();
}

void Control::OnEnable() {
    RefreshState(true);
}

// Forgets held pointers, so the control does not look pressed when enabled again.
void Control::OnDisable() {
    presses.fill(Press{});
    hovered = false;
}

void Control::OnAfterFrame() {
    RefreshState(false);
}

}  // namespace Platform
