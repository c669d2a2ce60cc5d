// Advancing an animation's interpolant, looping or clamped.
#include "framework/presentation/animation_object.h"

#include <algorithm>

namespace Pellmont::Animation {

float AnimationObject::Animate(float& interpolant, float scalar, float deltaTime) {
    UpdateInterpolant(interpolant, deltaTime);
    return DoAnimation(interpolant, scalar);
}

void AnimationObject::UpdateInterpolant(float& interpolant, float deltaTime) {
    interpolant += Speed() * deltaTime;
    if (Loop()) {
        // At speed 1, an interpolant of 0.95 and a step of 0.1 give 1.05, which wraps to 0.05.
        WrapInterpolant(interpolant);
    } else {
        // Without looping the interpolant rests at 1, or at 0 when the speed is negative.
        interpolant = std::clamp(interpolant, 0.0f, 1.0f);
    }
}

void AnimationObject::WrapInterpolant(float& interpolant) {
    if (interpolant >= 1.0f) {
        // Exactly 1 becomes 0, so the end and the start of a loop are the same point.
        interpolant -= 1.0f;
    } else if (interpolant < 0.0f) {
        interpolant += 1.0f;
    }
}

}  // namespace Pellmont::Animation
