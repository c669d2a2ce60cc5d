// A button: raises Clicked when a press that began on it ends on it while it is interactable.
#pragma once

#include "platform/scene/signal.h"
#include "platform/ui/control.h"

namespace Platform {

class Button : public Control {
public:
    /// Listeners are added and removed by id or by receiver and method.
    Signal<>& Clicked() { return clicked; }
    /// Clicks the button as a finger would (nothing when it is not interactable).
    void Click() override;

private:
    Signal<> clicked;
};

}  // namespace Platform
