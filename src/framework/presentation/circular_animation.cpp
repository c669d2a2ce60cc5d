// The circular animation's wave.
#include "framework/presentation/circular_animation.h"

#include <cmath>
#include <limits>

namespace Pellmont::Animation {

float CircularAnimation::DoAnimation(float interpolant, float /*scalar*/) const {
    constexpr float TwoPi = 6.2831855f;
    // Sin starts at 0.5 and peaks at interpolant 0.25; Cos starts at its peak of 1 and reaches 0
    // at 0.5.
    const float angle = TwoPi * interpolant;
    switch (Mode) {
        case CircularMode::Sin:
            return (std::sin(angle) + 1.0f) / 2.0f;
        case CircularMode::Cos:
            return (std::cos(angle) + 1.0f) / 2.0f;
    }
    // This carries through a float animator's result, so MergeResult keeps the target's current
    // value.
    return std::numeric_limits<float>::quiet_NaN();
}

}  // namespace Pellmont::Animation
