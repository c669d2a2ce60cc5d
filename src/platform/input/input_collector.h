// Collects raw pointer events between frames (from SDL or a test script) and turns them into
// one snapshot per frame with finger phases and deltas.
#pragma once

#include <array>
#include <cstdint>

#include "platform/input/input.h"

namespace Platform {

class InputCollector {
public:
    /// Device finger ids are whatever the source uses; the snapshot gets small ids from 0 up,
    /// reused once a finger has lifted.
    void FingerDown(int64_t deviceId, glm::vec2 position);
    void FingerMove(int64_t deviceId, glm::vec2 position);
    void FingerUp(int64_t deviceId, glm::vec2 position);
    /// The system took the touch away (a call, a gesture): reported as Canceled.
    void FingerCancel(int64_t deviceId);
    void CancelAllFingers();

    void MouseMove(glm::vec2 position);
    void MouseButtonEvent(MouseButton button, bool down, glm::vec2 position);
    void MouseWheel(glm::vec2 delta);
    void MouseLeft();

    /// When on, the left mouse button also acts as a finger, so touch-driven input works with
    /// a mouse (desktop builds).
    void SetMouseAsTouch(bool on) { mouseAsTouch = on; }
    bool MouseAsTouch() const { return mouseAsTouch; }

    /// Builds this frame's snapshot from the events since the last call and publishes it.
    /// A finger that went down and up between two frames is reported Began now and Ended on
    /// the next frame, so no tap is lost.
    void Publish();

    /// The finger id a device finger has in the snapshot, or -1.
    int FingerIdOf(int64_t deviceId) const;

    static constexpr int64_t kMouseDeviceId = -1;

private:
    enum class Pending { None, Up, Cancel };
    struct Finger {
        bool used = false;
        int64_t deviceId = 0;
        int id = 0;
        glm::vec2 position{0};
        glm::vec2 published{0};
        bool announced = false;  // Began has been published
        Pending pending = Pending::None;
    };

    Finger* Find(int64_t deviceId);
    int FreeId() const;

    std::array<Finger, InputSnapshot::kMaxTouches> fingers{};
    std::array<int, InputSnapshot::kMaxTouches> order{};  // indices into fingers, down order
    int orderCount = 0;
    InputSnapshot snapshot;
    std::array<bool, InputSnapshot::kButtons> held{};
    std::array<bool, InputSnapshot::kButtons> pressed{};
    std::array<bool, InputSnapshot::kButtons> releasePending{};
    glm::vec2 wheel{0};
    bool mouseAsTouch = false;
};

}  // namespace Platform
