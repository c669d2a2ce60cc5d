// A scroll bar: a value from 0 to 1 shown by a handle sliding in its track, dragged by the
// handle or paged by a press on the track. A scroll view keeps it in step with its content.
#pragma once

#include "platform/scene/ref.h"
#include "platform/scene/signal.h"
#include "platform/ui/control.h"
#include "platform/ui/pointer_event.h"
#include "platform/ui/ui_rect.h"

namespace Platform {

enum class ScrollBarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class ScrollBar : public Control, public DragTarget {
public:
    float Value() const { return value; }
    /// Clamped to 0..1; ValueChanged is raised when the value changes.
    void SetValue(float v);
    void SetValueSilently(float v);
    /// The handle's share of the track, 0..1.
    float HandleSize() const { return size; }
    void SetHandleSize(float value);
    ScrollBarDirection Direction() const { return direction; }
    void SetDirection(ScrollBarDirection value) { direction = value; }
    bool IsHorizontal() const {
        return direction == ScrollBarDirection::LeftToRight ||
               direction == ScrollBarDirection::RightToLeft;
    }
    /// The handle; its parent's rectangle is the track it slides in.
    UiRect* HandleRect() const { return handle.Get(); }
    void SetHandleRect(UiRect* rect);
    Signal<float>& ValueChanged() { return valueChanged; }

    bool AcceptsDrag() const override { return IsActiveAndEnabled() && IsInteractable() && handle; }
    void PointerPressed(const PointerEvent& event) override;
    void BeginDrag(const PointerEvent& event) override;
    void Drag(const PointerEvent& event) override;
    void EndDrag(const PointerEvent&) override {}

protected:
    void OnAfterFrame() override;

private:
    void PlaceHandle();
    bool TrackFraction(const PointerEvent& event, float& fraction) const;
    bool Reversed() const {
        return direction == ScrollBarDirection::RightToLeft ||
               direction == ScrollBarDirection::TopToBottom;
    }

    float value = 0;
    float size = 0.2f;
    ScrollBarDirection direction = ScrollBarDirection::LeftToRight;
    Ref<UiRect> handle;
    float grabOffset = 0;
    Signal<float> valueChanged;
};

}  // namespace Platform
