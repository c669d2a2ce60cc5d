/*
 * Moves a content rectangle behind a viewport. A drag, the wheel, a bar or calling code each
 * yields a new anchored position, which goes through SetContentPosition before the bars are
 * updated and the move is reported. View, content and pointer are all converted to the space of
 * the content's parent, so they can be compared directly. OnAfterFrame runs the spring and the
 * glide while no drag is on, and during a drag it gathers the velocity that the glide uses after
 * release.
 */
#include "platform/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/component.h"
#include "platform/math/smooth_damp.h"
#include "platform/loop/time.h"
#include "platform/scene/transform.h"

namespace Platform {
namespace {

// Resistance when content is dragged past its end: it follows less the farther it goes.
float Rubber(float overshoot, float viewSize) {
    if (viewSize <= 0) return 0;
    float sign = overshoot < 0 ? -1.0f : 1.0f;
    // Tends towards viewSize as the overshoot grows. With a view of 400, a pull of 100 shows as
    // about 48 and a pull of 400 as about 142.
    return (1 - 1 / (std::abs(overshoot) * 0.55f / viewSize + 1)) * viewSize * sign;
}

// A world point in the space the content's position is measured in (its parent's).
glm::vec2 InContentParent(const UiRect& content, glm::vec3 world) {
    // Content without a parent is already placed in world space.
    const Transform* parent = content.GetTransform().Parent();
    glm::vec3 p = parent ? parent->InverseTransformPoint(world) : world;
    return {p.x, p.y};
}

}  // namespace

UiRect* ScrollView::Viewport() const {
    if (UiRect* v = viewport.Get()) return v;
    return GetComponent<UiRect>();
}

void ScrollView::SetHorizontalBar(ScrollBar* bar) {
    horizontalBar = bar;
    horizontalBarListener = bar ? bar->ValueChanged().Connect(*this, &ScrollView::OnHorizontalBar) : Connection{};
    // Gives the new bar its handle size and value at once instead of at the next frame.
    UpdateBars();
}

void ScrollView::SetVerticalBar(ScrollBar* bar) {
    verticalBar = bar;
    verticalBarListener = bar ? bar->ValueChanged().Connect(*this, &ScrollView::OnVerticalBar) : Connection{};
    UpdateBars();
}

// Takes the extremes of all four corners, because a rotated or mirrored viewport has no fixed
// lower-left corner in the content's parent space. The box is zero when content or viewport is
// missing.
ScrollView::Box ScrollView::ViewBox() const {
    Box b;
    UiRect* c = content.Get();
    UiRect* v = Viewport();
    if (!c || !v) return b;
    auto corners = v->WorldCorners();
    b.min = b.max = InContentParent(*c, corners[0]);
    for (const glm::vec3& w : corners) {
        glm::vec2 p = InContentParent(*c, w);
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    }
    return b;
}

ScrollView::Box ScrollView::ContentBox() const {
    Box b;
    UiRect* c = content.Get();
    if (!c) return b;
    auto corners = c->WorldCorners();
    // Starting from a real corner keeps the origin out of the box when the content lies away from
    // it.
    b.min = b.max = InContentParent(*c, corners[0]);
    for (const glm::vec3& w : corners) {
        glm::vec2 p = InContentParent(*c, w);
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    }
    return b;
}

// The delta lets callers test a position before applying it. With a view of 0..100 and content at
// -150..50, a zero delta gives an offset of 50, which brings the content's far edge to 100.
// Disabled axes and unrestricted movement give 0.
glm::vec2 ScrollView::OffsetToBounds(glm::vec2 delta) const {
    glm::vec2 offset(0);
    if (movement == ScrollMovement::Unrestricted) return offset;
    const Box view = ViewBox();
    const Box box = ContentBox();
    const bool enabled[2] = {horizontal, vertical};
    for (int a = 0; a < 2; ++a) {
        if (!enabled[a]) continue;
        const float lo = box.min[a] + delta[a];
        const float hi = box.max[a] + delta[a];
        if (hi - lo <= view.Size()[a]) {
            // Content smaller than the view rests at its start: the left, or the top.
            offset[a] = a == 0 ? view.min[a] - lo : view.max[a] - hi;
        } else if (lo > view.min[a]) {
            offset[a] = view.min[a] - lo;
        } else if (hi < view.max[a]) {
            offset[a] = view.max[a] - hi;
        }
    }
    return offset;
}

glm::vec2 ScrollView::NormalizedPosition() const {
    const Box view = ViewBox();
    const Box box = ContentBox();
    // An axis with nothing to scroll reports its resting place: left for x, top for y.
    glm::vec2 n(0, 1);
    for (int a = 0; a < 2; ++a) {
        const float range = box.Size()[a] - view.Size()[a];
        // Content starting at -50 with size 300, in a view of 0..100, has a range of 200 and reads
        // 0.25.
        if (range > 0) n[a] = (view.min[a] - box.min[a]) / range;
    }
    return n;
}

// The inverse of NormalizedPosition: with a range of 200 and the view starting at 0, a value of
// 0.25 puts the content's lower edge at -50. The value is not clamped, and content that fits the
// view stays where it is.
void ScrollView::SetAxisNormalized(int axis, float value) {
    UiRect* c = content.Get();
    if (!c) return;
    const Box view = ViewBox();
    const Box box = ContentBox();
    const float range = box.Size()[axis] - view.Size()[axis];
    if (range <= 0) return;
    const float wantedMin = view.min[axis] - value * range;
    glm::vec2 p = c->AnchoredPosition();
    // Only the difference is applied, since the anchored position and the box edge have different
    // origins.
    p[axis] += wantedMin - box.min[axis];
    SetContentPosition(p);
    // Keeps this jump from being measured as finger speed if a drag is under way.
    previousPosition = c->AnchoredPosition();
    UpdateBars();
    NotifyIfMoved();
}

// Each axis notifies by itself, so listeners may hear of the new x before y has moved.
void ScrollView::SetNormalizedPosition(glm::vec2 value) {
    SetAxisNormalized(0, value.x);
    SetAxisNormalized(1, value.y);
}

void ScrollView::SetHorizontalNormalizedPosition(float value) {
    SetAxisNormalized(0, value);
}
void ScrollView::SetVerticalNormalizedPosition(float value) {
    SetAxisNormalized(1, value);
}

// A disabled axis keeps its current coordinate, whatever the caller asks for.
void ScrollView::SetContentPosition(glm::vec2 position) {
    UiRect* c = content.Get();
    if (!c) return;
    glm::vec2 current = c->AnchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position != current) c->SetAnchoredPosition(position);
}

// On success the point is in the space of the content's parent, not the viewport's; on failure
// local is left untouched.
bool ScrollView::PointerInView(const PointerEvent& event, glm::vec2& local) const {
    UiRect* c = content.Get();
    UiRect* v = Viewport();
    if (!c || !v) return false;
    glm::vec2 inView;
    if (!v->ScreenPointToLocal(event.position, event.camera, inView)) return false;
    local = InContentParent(*c, v->GetTransform().TransformPoint({inView.x, inView.y, 0}));
    return true;
}

void ScrollView::PointerPressed(const PointerEvent&) {
    StopMovement();
}

// If the pointer cannot be placed, dragging is not set, and without it Drag and EndDrag do
// nothing.
void ScrollView::BeginDrag(const PointerEvent& event) {
    UiRect* c = content.Get();
    if (!c || !PointerInView(event, dragStartPointer)) return;
    dragStartContent = c->AnchoredPosition();
    dragging = true;
    dragBegan.Invoke();
}

void ScrollView::Drag(const PointerEvent& event) {
    glm::vec2 pointer;
    UiRect* c = content.Get();
    if (!dragging || !c || !PointerInView(event, pointer)) return;
    // Measured from the start of the drag rather than from the last frame, so the resistance
    // applied below does not build up from one event to the next.
    glm::vec2 target = dragStartContent + (pointer - dragStartPointer);
    const glm::vec2 current = c->AnchoredPosition();
    const glm::vec2 offset = OffsetToBounds(target - current);
    const Box view = ViewBox();
    for (int a = 0; a < 2; ++a) {
        if (offset[a] == 0) continue;
        // Adding the offset puts the content at its edge, and subtracting the resistance lets it
        // out again by the reduced amount. An overshoot of 100 in a view of 400 ends about 48 past
        // the edge.
        if (movement == ScrollMovement::Elastic)
            target[a] += offset[a] - Rubber(offset[a], view.Size()[a]);
        if (movement == ScrollMovement::Clamped) target[a] += offset[a];
    }
    SetContentPosition(target);
    UpdateBars();
    NotifyIfMoved();
}

void ScrollView::EndDrag(const PointerEvent&) {
    if (!dragging) return;
    dragging = false;
    dragEnded.Invoke();
}

void ScrollView::Wheel(glm::vec2 delta) {
    UiRect* c = content.Get();
    if (!c) return;
    glm::vec2 step = delta * wheelSensitivity;
    // A wheel turned away from the user shows what lies above (or, sideways only, to the left).
    glm::vec2 move = vertical ? glm::vec2(-step.x, -step.y) : glm::vec2(-step.y - step.x, 0);
    glm::vec2 target = c->AnchoredPosition() + move;
    // Elastic content also stops right at its edge here; the wheel never stretches it.
    if (movement != ScrollMovement::Unrestricted)
        target += OffsetToBounds(target - c->AnchoredPosition());
    StopMovement();
    SetContentPosition(target);
    previousPosition = c->AnchoredPosition();
    UpdateBars();
    NotifyIfMoved();
}

// Takes the current position as already reported, so enabling the view raises no ValueChanged.
void ScrollView::OnEnable() {
    if (UiRect* c = content.Get()) previousPosition = c->AnchoredPosition();
    lastNotified = NormalizedPosition();
    notifiedOnce = true;
}

void ScrollView::OnAfterFrame() {
    UiRect* c = content.Get();
    if (!c) return;
    const float dt = Time::UnscaledDeltaTime();
    glm::vec2 position = c->AnchoredPosition();
    const bool enabled[2] = {horizontal, vertical};
    if (!dragging && dt > 0) {
        const glm::vec2 offset = OffsetToBounds(glm::vec2(0));
        for (int a = 0; a < 2; ++a) {
            if (!enabled[a]) {
                velocity[a] = 0;
                continue;
            }
            // Content past its end is pulled back before any glide is considered. The snap below
            // ends the spring exactly on the edge instead of creeping towards it.
            if (movement == ScrollMovement::Elastic && offset[a] != 0) {
                const float target = position[a] + offset[a];
                position[a] = SmoothDamp(position[a], target, velocity[a], elasticity, 1e30f, dt);
                if (std::abs(position[a] - target) < 0.01f) {
                    position[a] = target;
                    velocity[a] = 0;
                }
            } else if (inertia) {
                // Raising the rate to the frame time makes the loss of speed independent of frame
                // rate: at 0.135, two steps of half a second keep about 0.367 each, 0.135
                // together.
                velocity[a] *= std::pow(deceleration, dt);
                if (std::abs(velocity[a]) < 1) velocity[a] = 0;
                position[a] += velocity[a] * dt;
            } else {
                velocity[a] = 0;
            }
        }
        if (movement == ScrollMovement::Clamped) {
            const glm::vec2 back = OffsetToBounds(position - c->AnchoredPosition());
            for (int a = 0; a < 2; ++a) {
                // Drops the speed on the axis that hit its end, so it does not keep pushing
                // against the edge.
                if (back[a] != 0) velocity[a] = 0;
            }
            position += back;
        }
        SetContentPosition(position);
    }
    // Blends in the latest speed by a weight of dt * 10, about 0.17 at 60 frames per second and
    // capped at 1. A finger held still before release lets the velocity fade, so the content is
    // not flung.
    if (dragging && inertia && dt > 0) {
        const glm::vec2 frameVelocity = (position - previousPosition) / dt;
        velocity += (frameVelocity - velocity) * std::min(1.0f, dt * 10);
    }
    previousPosition = c->AnchoredPosition();
    UpdateBars();
    NotifyIfMoved();
}

void ScrollView::UpdateBars() {
    const Box view = ViewBox();
    const Box box = ContentBox();
    const glm::vec2 n = NormalizedPosition();
    ScrollBar* bars[2] = {horizontalBar.Get(), verticalBar.Get()};
    for (int a = 0; a < 2; ++a) {
        if (!bars[a]) continue;
        const float contentSize = box.Size()[a];
        // A view of 100 over content of 400 gives a handle of 0.25; content without size gives a
        // full handle.
        bars[a]->SetHandleSize(
            contentSize > 0 ? std::clamp(view.Size()[a] / contentSize, 0.0f, 1.0f) : 1.0f);
        // Set silently because the bar's ValueChanged leads back to SetAxisNormalized. The clamped
        // value of stretched content would then pull it back to its edge.
        bars[a]->SetValueSilently(std::clamp(n[a], 0.0f, 1.0f));
    }
}

void ScrollView::NotifyIfMoved() {
    const glm::vec2 n = NormalizedPosition();
    if (notifiedOnce && n == lastNotified) return;
    // Stored before the signal is raised, so a listener that moves the content is compared with
    // the value it has just received.
    lastNotified = n;
    notifiedOnce = true;
    valueChanged.Invoke(n);
}

}  // namespace Platform
