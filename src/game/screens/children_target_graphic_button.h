// A button whose every visual state tints all the graphics on it and below it (its icon and
// its label together), not one target graphic.
#pragma once

#include "platform/ui/button.h"

namespace Bagwright {

class ChildrenTargetGraphicButton : public Platform::Button {
protected:
    void ApplyStateTint(Platform::ControlState newState, bool instant) override;
};

}  // namespace Bagwright
