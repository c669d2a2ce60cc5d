/*
 * Converts points between world, viewport and screen pixels, with the viewport as the middle step.
 * Position, rotation and orthographic size link world to viewport, the pixel rectangle links
 * viewport to screen, and the direct world-screen calls chain the two. Depth passes through z
 * unscaled, so converting back needs the z the first call gave.
 */
#include "platform/render/camera.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"

namespace Platform {

void Camera::SetClipPlanes(float nearPlane, float farPlane) {
    nearClip = nearPlane;
    // A far plane below the near one collapses onto it: (5, 2) stores 5 and 5.
    farClip = farPlane > nearPlane ? farPlane : nearPlane;
}

glm::vec4 Camera::PixelRect() const {
    float w = float(Screen::Width());
    float h = float(Screen::Height());
    return {viewport.x * w, viewport.y * h, viewport.z * w, viewport.w * h};
}

float Camera::Aspect() const {
    if (aspectOverride > 0) return aspectOverride;
    glm::vec4 r = PixelRect();
    // A rectangle of no height gives 1 instead of dividing by zero.
    return r.w > 0 ? r.z / r.w : 1.0f;
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
    const Transform& t = GetTransform();
    glm::vec3 local = glm::inverse(t.Rotation()) * (world - t.Position());
    float height = 2 * size;
    float width = height * Aspect();
    // With size 5 and aspect 2 the view is 20 by 10 units, so a local x of 5 gives 5 / 20 + 0.5 =
    // 0.75.
    return {local.x / width + 0.5f, local.y / height + 0.5f, local.z};
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 v) const {
    const Transform& t = GetTransform();
    float height = 2 * size;
    float width = height * Aspect();
    glm::vec3 local{(v.x - 0.5f) * width, (v.y - 0.5f) * height, v.z};
    return t.Position() + t.Rotation() * local;
}

glm::vec3 Camera::ScreenToViewportPoint(glm::vec3 s) const {
    glm::vec4 r = PixelRect();
    return {r.z > 0 ? (s.x - r.x) / r.z : 0, r.w > 0 ? (s.y - r.y) / r.w : 0, s.z};
}

glm::vec3 Camera::ViewportToScreenPoint(glm::vec3 v) const {
    glm::vec4 r = PixelRect();
    return {r.x + v.x * r.z, r.y + v.y * r.w, v.z};
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Camera* Camera::Main() {
    Scene* scene = Scene::Active();
    if (!scene) return nullptr;
    // The static_cast relies on the constructor listing cameras under this key. Cameras start out
    // as main, so among several the first listed wins unless SetMain(false) rules it out.
    for (Component* c : scene->Listed(ComponentTypeKey<Camera>())) {
        if (auto* camera = static_cast<Camera*>(c); camera->isMain) return camera;
    }
    return nullptr;
}

}  // namespace Platform
