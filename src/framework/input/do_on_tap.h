// DoOnTap: raises OnTap when a touch starts, once the component has been enabled for
// ActivateDelay seconds; only the first tap of its lifetime unless AllowMultipleTaps.
#pragma once

#include "framework/input/input_behaviour.h"
#include "platform/scene/signal.h"

namespace Pellmont {

class DoOnTap : public InputBehaviour {
public:
    float ActivateDelay = 0;
    bool AllowMultipleTaps = false;
    Platform::Signal<> OnTap;

    void SetActivateDelay(float delay) { ActivateDelay = delay; }

protected:
    void OnEnable() override;
    void OnTouchDown(Touch touch) override;

private:
    float enableTime = 0;
    bool firstTap = false;
};

}  // namespace Pellmont
