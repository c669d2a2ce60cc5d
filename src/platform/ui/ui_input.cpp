#include "platform/ui/ui_input.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/ui/control.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_hit_test.h"

namespace Platform {
namespace {

// The nearest component of kind T on the object or its parents that passes `accept`.
template <class T, class Accept>
T* Nearest(GameObject* object, Accept accept) {
    for (GameObject* o = object; o; o = o->GetParent()) {
        for (const auto& c : o->Components()) {
            auto* t = ComponentCast<T>(c.get());
            if (t && c->Enabled() && !c->IsDestroyPending() && accept(*t)) return t;
        }
    }
    return nullptr;
}

Control* ControlUnder(const UiHit& hit) {
    if (!hit) return nullptr;
    // A control that cannot be used is returned too, so it shields any control above it in the
    // hierarchy; Press and Release check IsInteractable themselves.
    return Nearest<Control>(&hit.graphic->GetGameObject(), [](Control&) { return true; });
}

}  // namespace

UiInput* UiInput::Find() {
    Scene* scene = Scene::Active();
    return scene ? scene->FindObjectOfType<UiInput>() : nullptr;
}

bool UiInput::IsPointerOverUi(int fingerId) {
    Scene* scene = Scene::Active();
    const TouchPoint* touch = Input::FindTouch(fingerId);
    return scene && touch && static_cast<bool>(UiHitTest::At(*scene, touch->position));
}

bool UiInput::IsMouseOverUi() {
    Scene* scene = Scene::Active();
    return scene && Input::MousePresent() &&
           static_cast<bool>(UiHitTest::At(*scene, Input::MousePosition()));
}

bool UiInput::PressBeganOnUi(int fingerId) {
    UiInput* input = Find();
    if (!input) return false;
    // Knows only fingers that OnFrame has already taken up, so the answer is false until the
    // dispatcher has seen the touch begin.
    for (const Pointer& p : input->pointers) {
        if (p.active && p.fingerId == fingerId) return p.beganOnUi;
    }
    return false;
}

float UiInput::DragThreshold() const {
    // The set distance holds up to 160 dpi and grows from there: 10 pixels become 20 at 320 dpi.
    // It does not shrink on coarser screens.
    return dragThreshold * std::max(1.0f, Screen::Dpi() / 160.0f);
}

UiInput::Pointer* UiInput::Slot(int fingerId) {
    for (Pointer& p : pointers) {
        if (p.active && p.fingerId == fingerId) return &p;
    }
    return nullptr;
}

PointerEvent UiInput::EventFor(const Pointer& p, glm::vec2 position) const {
    return PointerEvent{p.fingerId, position, p.pressPosition, position - p.lastPosition,
                        p.camera.Get()};
}

DragTarget* UiInput::LiveDrag(Pointer& p) const {
    if (!p.drag) return nullptr;
    // The raw pointer cannot tell whether its object still exists, so the owner is asked. Once
    // that is gone the drag is forgotten, and no EndDrag follows.
    if (!p.dragOwner) {
        p.drag = nullptr;
        p.dragging = false;
    }
    return p.drag;
}

void UiInput::Press(Pointer& p, const TouchPoint& touch) {
    p = Pointer{};
    p.active = true;
    p.fingerId = touch.fingerId;
    p.pressPosition = p.lastPosition = touch.position;
    const UiHit hit = UiHitTest::At(GetScene(), touch.position);
    // Kept even when false: the slot stays active without a control or drag target, so later
    // phases only track the finger and PressBeganOnUi can answer.
    p.beganOnUi = static_cast<bool>(hit);
    if (!hit) return;  // a press in the world: the UI stays out of it to the end
    GameObject* object = &hit.graphic->GetGameObject();
    p.camera = UiHitTest::EventCamera(*object);
    if (Control* control = ControlUnder(hit); control && control->IsInteractable()) {
        p.pressed = control;
        control->PointerDown(touch.fingerId);
    }
    // Searched for even when no control took the press, so a scroll view can be dragged by a plain
    // image or a disabled button inside it.
    if (DragTarget* drag =
            Nearest<DragTarget>(object, [](DragTarget& d) { return d.AcceptsDrag(); })) {
        p.drag = drag;
        p.dragOwner = dynamic_cast<Component*>(drag);
        drag->PointerPressed(EventFor(p, touch.position));
    }
}

void UiInput::Move(Pointer& p, const TouchPoint& touch) {
    DragTarget* drag = LiveDrag(p);
    if (!p.dragging && drag && glm::distance(touch.position, p.pressPosition) > DragThreshold()) {
        p.dragging = true;
        // Reports where the press began; the Drag call below follows in the same frame with the
        // finger's current position.
        drag->BeginDrag(EventFor(p, p.pressPosition));
        // The press now belongs to the drag: the control under it will not click.
        Control* pressed = p.pressed.Get();
        // A control that is itself the drag target keeps its press, and still clicks if the finger
        // is lifted over it.
        if (pressed && dynamic_cast<DragTarget*>(pressed) != drag) {
            pressed->PointerUp(p.fingerId);
            p.pressed.Reset();
        }
    }
    if (p.dragging && drag) drag->Drag(EventFor(p, touch.position));
    if (Control* pressed = p.pressed.Get()) {
        const UiHit hit = UiHitTest::At(GetScene(), touch.position);
        pressed->PointerOver(p.fingerId, hit.IsOnOrBelow(pressed->GetGameObject()));
    }
    // Updated last, because EventFor measures the movement from this position.
    p.lastPosition = touch.position;
}

void UiInput::Release(Pointer& p, const TouchPoint& touch, bool canceled) {
    // A canceled touch ends its drag as well; only the click below is withheld.
    if (DragTarget* drag = LiveDrag(p); drag && p.dragging)
        drag->EndDrag(EventFor(p, touch.position));
    if (Control* pressed = p.pressed.Get()) {
        const UiHit hit = UiHitTest::At(GetScene(), touch.position);
        const bool over = hit.IsOnOrBelow(pressed->GetGameObject());
        pressed->PointerUp(p.fingerId);
        // Asked again here, since the control may have become unusable after the press began.
        // PointerUp comes first, so the control is already released when its click handler runs.
        if (over && !canceled && pressed->IsInteractable()) pressed->Click();
    }
    p = Pointer{};
}

void UiInput::OnFrame() {
    // Fingers that vanished without an end (a lost snapshot) are let go.
    for (Pointer& p : pointers) {
        // Done before this frame's touches are read, which frees the slots for new fingers.
        // Released as canceled at the last known position, so nothing is clicked.
        if (p.active && !Input::FindTouch(p.fingerId)) {
            TouchPoint gone;
            gone.fingerId = p.fingerId;
            gone.position = p.lastPosition;
            Release(p, gone, true);
        }
    }
    for (int i = 0; i < Input::TouchCount(); ++i) {
        const TouchPoint& t = Input::GetTouch(i);
        Pointer* p = Slot(t.fingerId);
        switch (t.phase) {
            case TouchPhase::Began: {
                if (!p) {
                    for (Pointer& free : pointers) {
                        if (!free.active) {
                            p = &free;
                            break;
                        }
                    }
                }
                // When all ten slots are taken the touch is dropped, and its later phases find no
                // slot and are ignored too.
                if (p) Press(*p, t);
                break;
            }
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                if (p) Move(*p, t);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                if (p) {
                    // The final movement is delivered before the release, so a quick swipe that
                    // passes the threshold only in its last frame becomes a drag and not a click
                    // on the control it started on.
                    Move(*p, t);
                    Release(*p, t, t.phase == TouchPhase::Canceled);
                }
                break;
        }
    }
    Hover();
    WheelScroll();
}

void UiInput::Hover() {
    Control* now = nullptr;
    if (Input::MousePresent())
        now = ControlUnder(UiHitTest::At(GetScene(), Input::MousePosition()));
    Control* before = hovered.Get();
    // Controls hear about hovering only when it changes. With no mouse present `now` is null,
    // which clears the old hover.
    if (now == before) return;
    if (before) before->SetHovered(false);
    if (now) now->SetHovered(true);
    hovered = now;
}

void UiInput::WheelScroll() {
    const glm::vec2 wheel = Input::MouseScrollDelta();
    if (wheel == glm::vec2(0) || !Input::MousePresent()) return;
    const UiHit hit = UiHitTest::At(GetScene(), Input::MousePosition());
    if (!hit) return;
    // A target that declines the wheel is passed over, so the scroll goes on to the next one
    // further up.
    if (WheelTarget* target = Nearest<WheelTarget>(&hit.graphic->GetGameObject(),
                                                   [](WheelTarget& w) { return w.AcceptsWheel(); }))
        target->Wheel(wheel);
}

void UiInput::OnDisable() {
    for (Pointer& p : pointers) {
        // Presses still held are canceled, so no control is left pressed and a running drag gets
        // its EndDrag.
        if (!p.active) continue;
        TouchPoint gone;
        gone.fingerId = p.fingerId;
        gone.position = p.lastPosition;
        Release(p, gone, true);
    }
    if (Control* h = hovered.Get()) h->SetHovered(false);
    hovered.Reset();
}

}  // namespace Platform
