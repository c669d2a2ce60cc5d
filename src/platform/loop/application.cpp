/*
 * Holds the focus flag, the frame rate and vsync wishes and the focus listeners, one set per
 * thread. Focus changes are pushed to listeners, while the two pacing values are merely stored for
 * the window's loop to read.
 */
#include "platform/loop/application.h"

#include <algorithm>
#include <vector>

namespace Platform {
namespace {

struct Listener {
    Application::ListenerId id;
    Application::FocusListener call;
};

struct FocusState {
    // Starts focused, so a first SetFocus(true) calls nobody.
    bool focused = true;
    bool vsync = true;
    int targetFrameRate = 0;
    Application::ListenerId nextId = 1;
    std::vector<Listener> listeners;
};

FocusState& State() {
    thread_local FocusState state;
    return state;
}

}  // namespace

bool Application::HasFocus() { return State().focused; }

void Application::SetFocus(bool focused) {
    FocusState& s = State();
    if (s.focused == focused) return;
    // Stored before the calls, so a listener that asks HasFocus gets the new value.
    s.focused = focused;
    // Listeners may add or remove listeners: call by id from a snapshot, skipping any removed
    // meanwhile; ones added meanwhile hear the next change.
    std::vector<ListenerId> ids;
    ids.reserve(s.listeners.size());
    for (const Listener& l : s.listeners) ids.push_back(l.id);
    for (ListenerId id : ids) {
        auto it = std::find_if(s.listeners.begin(), s.listeners.end(), [id](const Listener& l) { return l.id == id; });
        if (it == s.listeners.end()) continue;
        FocusListener call = it->call;  // the entry may move while it runs
        call(focused);
    }
}

Application::ListenerId Application::AddFocusListener(FocusListener listener) {
    FocusState& s = State();
    // Ids count up and are not handed out again after a removal, so an id in SetFocus's snapshot
    // cannot match a listener added later.
    const ListenerId id = s.nextId++;
    s.listeners.push_back({id, std::move(listener)});
    return id;
}

const std::string& Application::Version() {
    static const std::string version = "1.0";
    return version;
}

int Application::TargetFrameRate() { return State().targetFrameRate; }
// Zero or less is stored as 0, the initial value: -30 becomes 0.
void Application::SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond > 0 ? framesPerSecond : 0; }
bool Application::VSync() { return State().vsync; }
void Application::SetVSync(bool on) { State().vsync = on; }

void Application::RemoveFocusListener(ListenerId id) {
    // An unknown or already removed id changes nothing.
    std::erase_if(State().listeners, [id](const Listener& l) { return l.id == id; });
}

}  // namespace Platform
