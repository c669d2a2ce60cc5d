// What the pointer dispatcher tells controls about a finger, and the interfaces of controls
// that follow a drag (scroll views, scroll bars) or the mouse wheel.
#pragma once

#include <glm/vec2.hpp>

namespace Platform {

class Camera;

struct PointerEvent {
    int pointerId = 0;
    glm::vec2 position{0};       // screen pixels
    glm::vec2 pressPosition{0};  // where the finger went down
    glm::vec2 delta{0};          // since the previous frame
    /// The camera of the world canvas the control is on; null on screen canvases.
    const Camera* camera = nullptr;
};

class DragTarget {
public:
    virtual ~DragTarget() = default;
    /// Whether the control takes drags now (enabled, interactable).
    virtual bool AcceptsDrag() const = 0;
    /// A finger went down on or inside the control (before it is known to be a drag).
    virtual void PointerPressed(const PointerEvent&) {}
    virtual void BeginDrag(const PointerEvent& event) = 0;
    virtual void Drag(const PointerEvent& event) = 0;
    virtual void EndDrag(const PointerEvent& event) = 0;
};

class WheelTarget {
public:
    virtual ~WheelTarget() = default;
    virtual bool AcceptsWheel() const = 0;
    virtual void Wheel(glm::vec2 delta) = 0;
};

}  // namespace Platform
