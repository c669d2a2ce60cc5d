// The pointer dispatcher: turns each frame's touches into presses, clicks and drags on the UI.
// A press goes to the topmost control under the finger; a click needs the press to begin and
// end on the same interactable control; a finger that moves past the drag threshold hands the
// press to the nearest scroll view or scroll bar around it. A press that begins on the UI
// belongs to the UI until lifted, and one that begins in the world never clicks a control.
// One dispatcher belongs in each scene that has UI.
#pragma once

#include <array>

#include <glm/vec2.hpp>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/pointer_event.h"

namespace Platform {

class Control;
class Scene;
struct TouchPoint;

class UiInput : public Component {
public:
    /// Whether the finger lies over a UI graphic that catches touches, now. False for a finger
    /// that is not on the screen.
    static bool IsPointerOverUi(int fingerId);
    static bool IsMouseOverUi();
    /// Whether the finger's current press began on the UI (the world should ignore it).
    static bool PressBeganOnUi(int fingerId);

    /// Pixels a finger must travel before a press becomes a drag; scaled up on dense screens.
    float DragThreshold() const;
    void SetDragThreshold(float pixels) { dragThreshold = pixels; }

protected:
    void OnFrame() override;
    void OnDisable() override;

private:
    struct Pointer {
        bool active = false;
        int fingerId = -1;
        bool beganOnUi = false;
        bool dragging = false;
        glm::vec2 pressPosition{0};
        glm::vec2 lastPosition{0};
        Ref<Control> pressed;
        Ref<Component> dragOwner;  // the component behind `drag`, for liveness
        DragTarget* drag = nullptr;
        Ref<Camera> camera;  // world canvases: the camera the press goes through
    };

    static UiInput* Find();
    Pointer* Slot(int fingerId);
    void Press(Pointer& p, const TouchPoint& touch);
    void Move(Pointer& p, const TouchPoint& touch);
    void Release(Pointer& p, const TouchPoint& touch, bool canceled);
    void Hover();
    void WheelScroll();
    PointerEvent EventFor(const Pointer& p, glm::vec2 position) const;
    DragTarget* LiveDrag(Pointer& p) const;

    std::array<Pointer, 10> pointers{};
    Ref<Control> hovered;
    float dragThreshold = 10;
};

}  // namespace Platform
