/*
 * Each frame, both components multiply a correcting rotation onto the left of the current one, so
 * it acts in world space.
 */
#include "framework/core/orientation.h"

#include "framework/presentation/compositor.h"
#include "platform/scene/transform.h"

namespace Pellmont::Utility {

void KeepUpright::OnFrame() {
    Platform::Transform& t = GetTransform();
    t.SetRotation(Compositor::FromToRotation(t.Up(), glm::vec3(0, 1, 0)) * t.Rotation());
}

void PerspectiveBillboard::OnFrame() {
    const Platform::Camera* cam = camera ? camera.Get() : Platform::Camera::Main();
    if (!cam) return;
    Platform::Transform& t = GetTransform();
    const glm::vec3 forward = t.Position() - cam->GetTransform().Position();
    // At the camera's own position there is no direction to face, so the rotation stays.
    if (!(glm::dot(forward, forward) > 0)) return;
    t.SetRotation(Compositor::FromToRotation(t.Forward(), forward) * t.Rotation());
}

}  // namespace Pellmont::Utility
