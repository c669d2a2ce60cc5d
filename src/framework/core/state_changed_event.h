// The announcement of a state machine's change: who changed, to which state, from which.
#pragma once

#include "framework/core/event_dispatcher.h"

namespace Pellmont::Events {

template <class TType, class TEnum>
class StateChangedEvent : public PMEvent {
public:
    TType* Sender = nullptr;
    TEnum State{};
    TEnum LastState{};

    void Prepare(TEnum state, TEnum lastState) {
        State = state;
        LastState = lastState;
    }
    void Prepare(TEnum state, TEnum lastState, TType* sender) {
        Prepare(state, lastState);
        Sender = sender;
    }
};

}  // namespace Pellmont::Events
