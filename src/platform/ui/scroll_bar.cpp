/*
 * Converts between a value from 0 to 1 and the handle's place in its track, setting that place
 * through the handle's anchors. A handle covering the share size can travel only 1 - size of the
 * track, so the conversions scale by that. PointerPressed pages the value, while BeginDrag records
 * the grip that Drag then uses.
 */
#include "platform/ui/scroll_bar.h"

#include <algorithm>

#include "platform/scene/component.h"

namespace Platform {

void ScrollBar::SetValue(float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    if (v == value) return;
    value = v;
    PlaceHandle();
    valueChanged.Invoke(value);
}

// Lets an owner mirror its own state here without the signal coming back to it.
void ScrollBar::SetValueSilently(float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    if (v == value) return;
    value = v;
    PlaceHandle();
}

void ScrollBar::SetHandleSize(float s) {
    s = std::clamp(s, 0.0f, 1.0f);
    if (s == size) return;
    size = s;
    PlaceHandle();
}

void ScrollBar::SetHandleRect(UiRect* rect) {
    handle = rect;
    PlaceHandle();
}

// With value 0.25 and size 0.2 the handle spans 0.2 to 0.4 of the track, or 0.6 to 0.8 when
// reversed.
void ScrollBar::PlaceHandle() {
    UiRect* h = handle.Get();
    if (!h) return;
    const int a = IsHorizontal() ? 0 : 1;
    float lo = value * (1 - size);
    if (Reversed()) lo = 1 - lo - size;
    glm::vec2 min(0), max(1);
    min[a] = lo;
    max[a] = lo + size;
    h->SetAnchors(min, max);
}

bool ScrollBar::TrackFraction(const PointerEvent& event, float& fraction) const {
    UiRect* h = handle.Get();
    UiRect* track = h ? h->ParentRect() : nullptr;
    glm::vec2 local;
    if (!track || !track->ScreenPointToLocal(event.position, event.camera, local)) return false;
    const int a = IsHorizontal() ? 0 : 1;
    Rect r = track->GetRect();
    float length = r.Size()[a];
    if (length <= 0) return false;
    fraction = (local[a] - r.Min()[a]) / length;
    return true;
}

void ScrollBar::PointerPressed(const PointerEvent& event) {
    float f;
    if (!AcceptsDrag() || !TrackFraction(event, f)) return;
    float lo = value * (1 - size);
    if (Reversed()) lo = 1 - lo - size;
    // A press on the track beside the handle moves a page toward the finger.
    if (f >= lo && f <= lo + size) return;
    bool towardEnd = f > lo + size;
    if (Reversed()) towardEnd = !towardEnd;
    SetValue(value + (towardEnd ? size : -size));
}

void ScrollBar::BeginDrag(const PointerEvent& event) {
    float f;
    // Stays 0 when the finger is off the handle, so dragging then centres the handle on it.
    grabOffset = 0;
    if (!TrackFraction(event, f)) return;
    float lo = value * (1 - size);
    if (Reversed()) lo = 1 - lo - size;
    if (f >= lo && f <= lo + size) grabOffset = f - (lo + size * 0.5f);
}

void ScrollBar::Drag(const PointerEvent& event) {
    float f;
    // A handle filling the track has no travel, and 1 - size would be a zero divisor below.
    if (!TrackFraction(event, f) || size >= 1) return;
    float lo = f - grabOffset - size * 0.5f;
    if (Reversed()) lo = 1 - lo - size;
    SetValue(lo / (1 - size));
}

void ScrollBar::OnAfterFrame() {
    Control::OnAfterFrame();
    PlaceHandle();
}

}  // namespace Platform
