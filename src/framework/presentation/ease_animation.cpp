// The easing animation's value.
#include "framework/presentation/ease_animation.h"

namespace Pellmont::Animation {

float EaseAnimation::DoAnimation(float interpolant, float scalar) const {
    // The range is fixed at 0 to 1, so EaseInQuad at 0.5 yields 0.25.
    Easing::Function curve = Easing::GetEasingFunction(Ease);
    return curve ? curve(0.0f, 1.0f, interpolant) : scalar;
}

}  // namespace Pellmont::Animation
