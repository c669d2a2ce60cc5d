// UITableTap: a tap on the table, that is a press no control takes, lifted close to where it
// began. A drag stays a pan of the camera, and a press on a button never reaches it.
#pragma once

#include "framework/input/input_behaviour.h"
#include "platform/scene/signal.h"

namespace Bagwright {

class UITableTap : public Pellmont::InputBehaviour {
public:
    /// The farthest a finger may travel, screen pixels, and still tap.
    float maxTravel = 24;
    Platform::Signal<> OnTap;

protected:
    void OnTouchUp(Pellmont::Touch touch) override;
};

}  // namespace Bagwright
