/*
 * Keeps the latest input snapshot and the screen's size and density, and answers queries from
 * them. A backend replaces the whole snapshot with Publish, so readers see one consistent state
 * until the next call. Both states are per thread: what one thread publishes, another does not
 * see.
 */
#include "platform/input/input.h"

namespace Platform {
namespace {

InputSnapshot& Snapshot() {
    thread_local InputSnapshot snapshot;
    return snapshot;
}

struct ScreenState {
    int width = 540;
    int height = 960;
    float dpi = 160;
};

ScreenState& TheScreen() {
    thread_local ScreenState state;
    return state;
}

int Index(MouseButton b) {
    // The enum values 0 to 2 index the snapshot's button arrays, so a new button also needs a
    // larger kButtons.
    return static_cast<int>(b);
}

}  // namespace

const InputSnapshot& Input::Current() {
    return Snapshot();
}
int Input::TouchCount() {
    return Snapshot().touchCount;
}
const TouchPoint& Input::GetTouch(int index) {
    return Snapshot().touches[static_cast<size_t>(index)];
}

const TouchPoint* Input::FindTouch(int fingerId) {
    const InputSnapshot& s = Snapshot();
    // Stops at touchCount because unused slots default to finger id 0 and would pass for a real
    // finger.
    for (int i = 0; i < s.touchCount; ++i) {
        if (s.touches[i].fingerId == fingerId) return &s.touches[i];
    }
    return nullptr;
}

bool Input::MousePresent() {
    return Snapshot().mousePresent;
}
glm::vec2 Input::MousePosition() {
    return Snapshot().mousePosition;
}
bool Input::GetMouseButton(MouseButton b) {
    return Snapshot().buttonHeld[Index(b)];
}
bool Input::GetMouseButtonDown(MouseButton b) {
    return Snapshot().buttonPressed[Index(b)];
}
bool Input::GetMouseButtonUp(MouseButton b) {
    return Snapshot().buttonReleased[Index(b)];
}
glm::vec2 Input::MouseScrollDelta() {
    return Snapshot().wheel;
}

void Input::Publish(const InputSnapshot& snapshot) {
    Snapshot() = snapshot;
}
void Input::Reset() {
    Snapshot() = InputSnapshot{};
}

int Screen::Width() {
    return TheScreen().width;
}
int Screen::Height() {
    return TheScreen().height;
}
float Screen::Dpi() {
    return TheScreen().dpi;
}

void Screen::Set(int width, int height, float dpi) {
    ScreenState& s = TheScreen();
    // Sizes stay at least 1: Set(0, 960, 0) gives 1 by 960 at 160 dpi.
    s.width = width > 0 ? width : 1;
    s.height = height > 0 ? height : 1;
    s.dpi = dpi > 0 ? dpi : 160;
}

void Screen::Reset() {
    TheScreen() = ScreenState{};
}

}  // namespace Platform
