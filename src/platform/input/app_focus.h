// Whether the application has input focus; the window backend reports changes, listeners (the
// audio mixer, pause logic) react to them.
#pragma once

#include "platform/signal.h"

namespace Platform {

class AppFocus {
public:
    static bool HasFocus();
    /// Called by backends; raises Changed only on a real change.
    static void Set(bool focused);
    static Signal<bool>& Changed();
};

}  // namespace Platform
