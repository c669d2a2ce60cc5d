// CompositeInputBehaviour: an input behaviour that moves its object through the compositor.
#pragma once

#include "framework/input/input_behaviour.h"
#include "framework/presentation/composite_behaviour.h"

namespace Pellmont {

class CompositeInputBehaviour : public CompositeBehaviour, public InputHooks {
protected:
    void SafeInitialize() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    void OnFixedStep() override;
};

}  // namespace Pellmont
