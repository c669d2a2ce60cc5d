/*
 * Adds each frame's step to the compositor's existing offset, scaled by frame time so speed
 * doesn't depend on frame rate.
 */
#include "framework/core/move.h"

#include "platform/loop/time.h"
#include "platform/scene/transform.h"

namespace Pellmont::Utility {

void Move::OnFrame() {
    Compositor::Provider* p = Composite();
    if (!p) return;
    const glm::vec3 v = WorldSpace ? Velocity : GetTransform().TransformDirection(Velocity);
    p->SetPosOffset(p->PosOffset() + v * Platform::Time::DeltaTime());
}

}  // namespace Pellmont::Utility
