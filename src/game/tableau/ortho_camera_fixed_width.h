// Fits the tableau camera to the device once at start, so that the visible world width is the
// same on every screen shape: a narrower screen sees more of the table above and below.
#pragma once

#include <limits>

#include <glm/vec2.hpp>

#include "framework/core/pm_behaviour.h"
#include "platform/scene/ref.h"

namespace Platform {
class Camera;
}

namespace Bagwright {

class OrthoCameraFixedWidth : public Pellmont::PMBehaviour {
public:
    enum class AspectRatio { Portrait43 = 0, Portrait169 = 1 };
    enum class Anchor { Top = 0, Middle = 1, Bottom = 2 };

    static constexpr float portrait43 = 0.75f;
    static constexpr float portrait169 = 0.5625f;

    AspectRatio DesiredRatio = AspectRatio::Portrait43;
    /// Camera size (half height) at the designed shape.
    float CameraWidth = 5;
    float MinSize = 1;
    float MaxSize = std::numeric_limits<float>::max();
    Anchor CameraAnchor = Anchor::Middle;
    glm::vec2 AnchoredPos{0, 0};
    glm::vec2 WorldAnchor{0, 0};
    Platform::Ref<Platform::Camera> Camera;

    /// Fits the camera; nothing happens when neither its shape, CameraWidth nor AnchoredPos
    /// changed since the last fit.
    void SetOrthoWidth();
    /// 0.75 for Portrait43, 0.5625 for Portrait169, -1 for anything else.
    float GetDesiredAspect() const;
    glm::vec2 GetWorldAnchor();
    glm::vec2 GetWorldAnchor(Anchor anchor) const;
    void SetWorldAnchor() { WorldAnchor = GetWorldAnchor(); }
    void SetCameraPosition();

protected:
    void SafeInitialize() override;

private:
    float currentAspect = -1;
    float currentWidth = -1;
    Anchor currentAnchor = Anchor::Middle;
    glm::vec2 currentAnchoredPos{std::numeric_limits<float>::quiet_NaN()};
};

}  // namespace Bagwright
