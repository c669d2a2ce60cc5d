/*
 * Touch callbacks only choose a target speed; the per-frame update eases the real speed toward it
 * and moves the provider, so motion fades out after release.
 */
#include "framework/input/move_on_touch.h"

#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>

#include "platform/math/smooth_damp.h"

namespace Pellmont {

float MoveOnTouch::GetSpeed() const {
    // With the defaults a drag of 0.35 gives (0.35 - 0.1) * 4 = 1; at the very edge of the dead
    // zone the result is already MinSpeed, 0.5.
    return std::clamp((glm::length(currentTouch().DeltaPos()) - DeadZone) * Sensitivity, MinSpeed, MaxSpeed);
}

void MoveOnTouch::UpdateTouching(Touch touch, float) {
    const glm::vec3 d = touch.DeltaPos();
    targetSpeed = glm::dot(d, d) >= DeadZone * DeadZone ? GetSpeed() : 0;
}

void MoveOnTouch::OnTouchUp(Touch) { targetSpeed = 0; }

void MoveOnTouch::OnUpdate(float dt) {
    CompositeInputBehaviour::OnUpdate(dt);
    speed = Platform::SmoothDamp(speed, targetSpeed, speedDampVelo, 1 - SpeedDampening,
                                 std::numeric_limits<float>::infinity(), dt);
    if (Compositor::Provider* p = Composite()) p->SetPosition(p->Position() + p->Forward() * speed * dt);
}

}  // namespace Pellmont
