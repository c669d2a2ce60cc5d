/*
 * Event methods only record what happened; Publish turns the record into phases, deltas and button
 * edges once per frame. Each finger occupies a slot from its press until its end has been
 * published, and the order array lists the occupied slots in press order. With mouse-as-touch on,
 * the left button feeds the same finger methods under a reserved device id.
 */
#include "platform/input/input_collector.h"

namespace Platform {

InputCollector::Finger* InputCollector::Find(int64_t deviceId) {
    for (Finger& f : fingers) {
        // A finger waiting to report its lift is still the same touch; a new press of the
        // same device id after that starts a new one.
        if (f.used && f.deviceId == deviceId && f.pending == Pending::None) return &f;
    }
    return nullptr;
}

// Returns the smallest id not in use: with 0 and 2 taken it gives 1. The loop ends because there
// are only as many ids in use as occupied slots.
int InputCollector::FreeId() const {
    for (int id = 0;; ++id) {
        bool taken = false;
        for (const Finger& f : fingers) taken |= f.used && f.id == id;
        if (!taken) return id;
    }
}

int InputCollector::FingerIdOf(int64_t deviceId) const {
    for (const Finger& f : fingers) {
        if (f.used && f.deviceId == deviceId) return f.id;
    }
    return -1;
}

void InputCollector::FingerDown(int64_t deviceId, glm::vec2 position) {
    if (Finger* existing = Find(deviceId)) {
        existing->position = position;  // a repeated down: treat as a move
        return;
    }
    for (size_t i = 0; i < fingers.size(); ++i) {
        Finger& f = fingers[i];
        if (f.used) continue;
        const int id = FreeId();
        f = Finger{};
        f.used = true;
        f.deviceId = deviceId;
        f.id = id;
        f.position = position;
        f.published = position;
        // Each occupied slot has exactly one entry here, so the array cannot overflow.
        order[static_cast<size_t>(orderCount++)] = static_cast<int>(i);
        return;
    }
    // More fingers than a snapshot holds: the extra one is ignored.
}

void InputCollector::FingerMove(int64_t deviceId, glm::vec2 position) {
    if (Finger* f = Find(deviceId)) f->position = position;
}

void InputCollector::FingerUp(int64_t deviceId, glm::vec2 position) {
    if (Finger* f = Find(deviceId)) {
        f->position = position;
        // The slot stays occupied until Publish has reported the end.
        f->pending = Pending::Up;
    }
}

void InputCollector::FingerCancel(int64_t deviceId) {
    if (Finger* f = Find(deviceId)) f->pending = Pending::Cancel;
}

void InputCollector::CancelAllFingers() {
    for (Finger& f : fingers) {
        // Fingers already lifting keep their pending state and still finish as Ended.
        if (f.used && f.pending == Pending::None) f.pending = Pending::Cancel;
    }
}

void InputCollector::MouseMove(glm::vec2 position) {
    snapshot.mousePresent = true;
    snapshot.mousePosition = position;
    // Hovering is no touch, so moves are passed on only while the left button is held.
    if (mouseAsTouch && held[0]) FingerMove(kMouseDeviceId, position);
}

void InputCollector::MouseButtonEvent(MouseButton button, bool down, glm::vec2 position) {
    const auto b = static_cast<size_t>(button);
    snapshot.mousePresent = true;
    snapshot.mousePosition = position;
    if (down) {
        held[b] = true;
        pressed[b] = true;
        releasePending[b] = false;
    } else if (held[b]) {
        releasePending[b] = true;
    }
    if (mouseAsTouch && button == MouseButton::Left) {
        down ? FingerDown(kMouseDeviceId, position) : FingerUp(kMouseDeviceId, position);
    }
}

void InputCollector::MouseWheel(glm::vec2 delta) {
    wheel += delta;
}

void InputCollector::MouseLeft() {
    snapshot.mousePresent = false;
}

void InputCollector::Publish() {
    InputSnapshot& s = snapshot;
    s.touchCount = 0;
    for (int k = 0; k < orderCount; ++k) {
        Finger& f = fingers[static_cast<size_t>(order[static_cast<size_t>(k)])];
        TouchPoint& t = s.touches[static_cast<size_t>(s.touchCount++)];
        t.fingerId = f.id;
        t.position = f.position;
        // Measured from the last published position, so several moves in one frame add up: from x
        // = 100 to 110 to 130 gives 30.
        t.deltaPosition = f.announced ? f.position - f.published : glm::vec2(0);
        // Tested before the pending end, which therefore waits one more call when a finger was
        // pressed and lifted within a frame.
        if (!f.announced) {
            t.phase = TouchPhase::Began;
        } else if (f.pending == Pending::Up) {
            t.phase = TouchPhase::Ended;
        } else if (f.pending == Pending::Cancel) {
            t.phase = TouchPhase::Canceled;
        } else {
            t.phase = f.position == f.published ? TouchPhase::Stationary : TouchPhase::Moved;
        }
        f.published = f.position;
        f.announced = true;
    }
    // Fingers whose end was published are gone from the next frame on.
    int kept = 0;
    // Entry k of the touches was written from entry k of the order, so both can be read with one
    // index. Survivors move forward in place: {3, 0, 5} with the middle finger ended becomes {3,
    // 5}.
    for (int k = 0; k < orderCount; ++k) {
        Finger& f = fingers[static_cast<size_t>(order[static_cast<size_t>(k)])];
        const TouchPoint& t = s.touches[static_cast<size_t>(k)];
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            f.used = false;
        } else {
            order[static_cast<size_t>(kept++)] = order[static_cast<size_t>(k)];
        }
    }
    orderCount = kept;

    // For a press and release within one frame, the first call reports pressed and held, the
    // second released and no longer held.
    for (size_t b = 0; b < held.size(); ++b) {
        s.buttonPressed[b] = pressed[b];
        s.buttonHeld[b] = held[b];
        // A release in the same frame as the press is reported on the next frame.
        s.buttonReleased[b] = releasePending[b] && !pressed[b];
        if (s.buttonReleased[b]) {
            held[b] = false;
            releasePending[b] = false;
            s.buttonHeld[b] = false;
        }
        // Cleared after the release test above has used it, so a press is reported for one frame
        // only.
        pressed[b] = false;
    }
    s.wheel = wheel;
    wheel = glm::vec2(0);
    Input::Publish(s);
}

}  // namespace Platform
