// A scroll view: content larger than its viewport, dragged by a finger, gliding on with inertia
// after release and springing back at the ends (or clamped, or free). Scroll bars follow it and
// move it; ValueChanged reports every change of position, from a finger, the glide or code.
#pragma once

#include <glm/vec2.hpp>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/signal.h"
#include "platform/ui/pointer_event.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/ui_rect.h"

namespace Platform {

enum class ScrollMovement { Unrestricted, Elastic, Clamped };

class ScrollView : public Component, public DragTarget, public WheelTarget {
public:
    UiRect* Content() const { return content.Get(); }
    void SetContent(UiRect* rect) { content = rect; }
    /// The visible window; the scroll view's own rectangle when unset.
    UiRect* Viewport() const;
    void SetViewport(UiRect* rect) { viewport = rect; }

    bool Horizontal() const { return horizontal; }
    bool Vertical() const { return vertical; }
    void SetHorizontal(bool value) { horizontal = value; }
    void SetVertical(bool value) { vertical = value; }
    ScrollMovement Movement() const { return movement; }
    void SetMovement(ScrollMovement value) { movement = value; }
    /// Seconds the spring takes to bring overdragged content back (Elastic).
    float Elasticity() const { return elasticity; }
    void SetElasticity(float value) { elasticity = value; }
    bool Inertia() const { return inertia; }
    void SetInertia(bool value) { inertia = value; }
    /// The share of speed kept after one second of gliding.
    float DecelerationRate() const { return deceleration; }
    void SetDecelerationRate(float value) { deceleration = value; }
    /// Content units moved per wheel notch.
    void SetWheelSensitivity(float value) { wheelSensitivity = value; }

    ScrollBar* HorizontalBar() const { return horizontalBar.Get(); }
    ScrollBar* VerticalBar() const { return verticalBar.Get(); }
    void SetHorizontalBar(ScrollBar* bar);
    void SetVerticalBar(ScrollBar* bar);

    /// Content units per second, in the viewport's space.
    glm::vec2 Velocity() const { return velocity; }
    void SetVelocity(glm::vec2 value) { velocity = value; }
    /// Stops the glide and any spring-back.
    void StopMovement() { velocity = glm::vec2(0); }

    /// 0 shows the left (bottom) end of the content, 1 the right (top) end. Beyond 0..1 when
    /// unrestricted content is dragged past its ends.
    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 value);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value);
    void SetVerticalNormalizedPosition(float value);

    Signal<glm::vec2>& ValueChanged() { return valueChanged; }
    Signal<>& DragBegan() { return dragBegan; }
    Signal<>& DragEnded() { return dragEnded; }
    bool IsDragging() const { return dragging; }

    bool AcceptsDrag() const override {
        return IsActiveAndEnabled() && content && (horizontal || vertical);
    }
    void PointerPressed(const PointerEvent& event) override;
    void BeginDrag(const PointerEvent& event) override;
    void Drag(const PointerEvent& event) override;
    void EndDrag(const PointerEvent& event) override;
    bool AcceptsWheel() const override { return AcceptsDrag(); }
    void Wheel(glm::vec2 delta) override;

protected:
    void OnEnable() override;
    void OnAfterFrame() override;

private:
    struct Box {
        glm::vec2 min{0}, max{0};
        glm::vec2 Size() const { return max - min; }
    };

    Box ViewBox() const;
    Box ContentBox() const;
    /// How far content moved by `delta` has to move back to lie inside the view.
    glm::vec2 OffsetToBounds(glm::vec2 delta) const;
    void SetContentPosition(glm::vec2 position);
    void SetAxisNormalized(int axis, float value);
    bool PointerInView(const PointerEvent& event, glm::vec2& local) const;
    void OnHorizontalBar(float value) { SetHorizontalNormalizedPosition(value); }
    void OnVerticalBar(float value) { SetVerticalNormalizedPosition(value); }
    void UpdateBars();
    void NotifyIfMoved();

    Ref<UiRect> content;
    Ref<UiRect> viewport;
    bool horizontal = true;
    bool vertical = true;
    ScrollMovement movement = ScrollMovement::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float deceleration = 0.135f;
    float wheelSensitivity = 20;
    Ref<ScrollBar> horizontalBar;
    Ref<ScrollBar> verticalBar;
    Connection horizontalBarListener;
    Connection verticalBarListener;

    glm::vec2 velocity{0};
    glm::vec2 previousPosition{0};
    bool dragging = false;
    glm::vec2 dragStartPointer{0};
    glm::vec2 dragStartContent{0};
    glm::vec2 lastNotified{0};
    bool notifiedOnce = false;
    Signal<glm::vec2> valueChanged;
    Signal<> dragBegan;
    Signal<> dragEnded;
};

}  // namespace Platform
