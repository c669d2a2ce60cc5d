// An orthographic camera: it looks along its object's forward axis (+z), sees `size` world
// units above and below its centre, and maps the world onto its rectangle of the screen.
#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/scene/component.h"
#include "platform/render/color.h"

namespace Platform {

class Camera final : public Component {
public:
    Camera() { ListAs(ComponentTypeKey<Camera>()); }

    /// Half of the visible height, world units.
    float OrthographicSize() const { return size; }
    void SetOrthographicSize(float value) { size = value; }
    /// Width over height: the pixel rectangle's unless set explicitly.
    float Aspect() const;
    void SetAspect(float value) { aspectOverride = value; }
    void ResetAspect() { aspectOverride = 0; }
    float NearClip() const { return nearClip; }
    float FarClip() const { return farClip; }
    void SetClipPlanes(float nearPlane, float farPlane);
    /// The part of the screen drawn into, as fractions (x, y, width, height) from the bottom left.
    glm::vec4 ViewportRect() const { return viewport; }
    void SetViewportRect(glm::vec4 rect) { viewport = rect; }
    /// The viewport rectangle in screen pixels.
    glm::vec4 PixelRect() const;
    Color BackgroundColor() const { return background; }
    void SetBackgroundColor(Color c) { background = c; }
    /// Cameras draw in ascending depth.
    int Depth() const { return depth; }
    void SetDepth(int value) { depth = value; }
    bool IsMain() const { return isMain; }
    void SetMain(bool value) { isMain = value; }

    /// A screen point (pixels, z = distance in front of the camera) to the world.
    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
    /// A world point to screen pixels; z is its distance in front of the camera.
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    /// A world point to 0..1 across the viewport; z is its distance in front of the camera.
    glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
    glm::vec3 ViewportToWorldPoint(glm::vec3 viewportPoint) const;
    glm::vec3 ScreenToViewportPoint(glm::vec3 screen) const;
    glm::vec3 ViewportToScreenPoint(glm::vec3 viewportPoint) const;

    /// The first active, enabled main camera of the active scene, or null.
    static Camera* Main();

private:
    float size = 5;
    float aspectOverride = 0;
    float nearClip = 0.3f;
    float farClip = 1000;
    glm::vec4 viewport{0, 0, 1, 1};
    Color background{0.1f, 0.1f, 0.12f, 1};
    int depth = 0;
    bool isMain = true;
};

}  // namespace Platform
