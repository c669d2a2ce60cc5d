/*
 * The easing itself depends on its arguments alone; the override supplies the platform's frame
 * time.
 */
#include "framework/presentation/animated_scoreboard.h"

#include <algorithm>

#include "platform/loop/time.h"

namespace Pellmont::UI {

float AnimatedScoreboardFloat::Approach(float from, float to, float speed, float deltaTime) {
    const float k = std::min(1.0f, deltaTime * speed);
    // With no time passed the value must stay; otherwise the unmoved result would count as arrival
    // below and jump to the target.
    if (!(k > 0)) return from;
    const float next = from + (to - from) * k;
    return next == from ? to : next;
}

float AnimatedScoreboardFloat::GetAnimatedValue(float from, float to, float speed) const {
    return Approach(from, to, speed, Platform::Time::DeltaTime());
}

}  // namespace Pellmont::UI
