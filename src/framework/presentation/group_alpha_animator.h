// GroupAlphaAnimator: animates the opacity of the UI group on its object.
#pragma once

#include "framework/presentation/animator_component.h"
#include "platform/ui/ui_group.h"

namespace Pellmont::Animation {

class GroupAlphaAnimator : public TargetAnimatorComponent<Platform::UiGroup, FloatAnimator> {
protected:
    /// A result that is not a number (no animation set) leaves the opacity alone.
    void ApplyAnimator() override;
};

}  // namespace Pellmont::Animation
