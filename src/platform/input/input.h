// The input snapshot of the current frame: touches with finger ids and phases, the mouse, and
// the screen. Backends publish one snapshot per frame; everything else only reads it.
#pragma once

#include <array>

#include <glm/vec2.hpp>

namespace Platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen. Positions are screen pixels, origin at the bottom left, y up.
struct TouchPoint {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0};
    /// Movement since the previous frame.
    glm::vec2 deltaPosition{0};
};

enum class MouseButton { Left = 0, Right = 1, Middle = 2 };

struct InputSnapshot {
    static constexpr int kMaxTouches = 10;
    static constexpr int kButtons = 3;

    std::array<TouchPoint, kMaxTouches> touches{};
    int touchCount = 0;
    bool mousePresent = false;
    glm::vec2 mousePosition{0};
    std::array<bool, kButtons> buttonHeld{};
    std::array<bool, kButtons> buttonPressed{};   // went down this frame
    std::array<bool, kButtons> buttonReleased{};  // went up this frame
    /// Wheel movement this frame: y positive when scrolled away from the user.
    glm::vec2 wheel{0};
};

class Input {
public:
    static const InputSnapshot& Current();
    static int TouchCount();
    /// The touch at `index` (0 <= index < TouchCount()), in the order fingers went down.
    static const TouchPoint& GetTouch(int index);
    /// The touch of `fingerId` this frame, or null when that finger is not on the screen.
    static const TouchPoint* FindTouch(int fingerId);

    static bool MousePresent();
    static glm::vec2 MousePosition();
    static bool GetMouseButton(MouseButton button);
    static bool GetMouseButtonDown(MouseButton button);
    static bool GetMouseButtonUp(MouseButton button);
    static glm::vec2 MouseScrollDelta();

    /// Called by backends (and scripted tests) at the start of each frame.
    static void Publish(const InputSnapshot& snapshot);
    static void Reset();
};

/// The drawable area the game sees: the letterboxed game view in pixels, and its density.
class Screen {
public:
    static int Width();
    static int Height();
    /// Dots per inch of the display; a typical phone value when the backend cannot tell.
    static float Dpi();
    /// Called by backends when the view is created or resized.
    static void Set(int width, int height, float dpi);
    static void Reset();
};

}  // namespace Platform
