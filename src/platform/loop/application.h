// The application as the operating system sees it: whether it has input focus, and who
// wants to hear when that changes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Platform {

class Application {
public:
    using FocusListener = std::function<void(bool hasFocus)>;
    using ListenerId = uint64_t;

    /// True until a backend says otherwise; headless runs always have focus.
    static bool HasFocus();
    /// Called by the backend when the window gains or loses input focus. Listeners hear
    /// only real changes, in the order they were added.
    static void SetFocus(bool focused);

    /// The listener stays until removed: whoever adds one removes it before it goes away.
    static ListenerId AddFocusListener(FocusListener listener);
    /// Safe during a notification; unknown ids are ignored.
    static void RemoveFocusListener(ListenerId id);

    /// The version text shown to players ("1.0").
    static const std::string& Version();

    /// The frame rate the window paces itself to when vertical sync is off; 0 runs unpaced.
    static int TargetFrameRate();
    /// Negative rates are taken as 0.
    static void SetTargetFrameRate(int framesPerSecond);
    static bool VSync();
    static void SetVSync(bool on);
};

}  // namespace Platform
