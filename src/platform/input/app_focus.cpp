/*
 * Keeps one process-wide focus flag, true until a backend says otherwise, with a signal for its
 * changes.
 */
#include "platform/input/app_focus.h"

namespace Platform {
namespace {

struct FocusState {
    bool focused = true;
    Signal<bool> changed;
};

FocusState& State() {
    static FocusState state;
    return state;
}

}  // namespace

bool AppFocus::HasFocus() {
    return State().focused;
}

void AppFocus::Set(bool focused) {
    FocusState& s = State();
    if (s.focused == focused) return;
    // Stored before the signal fires, so listeners calling HasFocus see the new value.
    s.focused = focused;
    s.changed.Invoke(focused);
}

Signal<bool>& AppFocus::Changed() {
    return State().changed;
}

}  // namespace Platform
