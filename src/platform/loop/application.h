// The application as the operating system sees it: whether it has input focus, and who
// wants to hear when that changes.
#pragma once

#include <cstdint>
#include <functional>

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
};

}  // namespace Platform
