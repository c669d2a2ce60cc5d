// InputController: turns the platform's pointer state into at most one tracked touch with a
// down and an up event. A press that starts over a control stays away from the world until it
// is released.
#pragma once

#include <memory>

#include "framework/input/touch.h"
#include "platform/render/camera.h"
#include "platform/scene/ref.h"
#include "platform/scene/signal.h"

namespace Pellmont {

class InputController {
public:
    using TouchEvent = Platform::Signal<Touch>;

    struct Parameters {
        Platform::Ref<Platform::Camera> InputCamera;
        /// Distance in front of the camera at which screen points become world points.
        float DepthTest = 3;
        bool UIBlocksInput = true;
        TouchEvent OnTouchDown;
        /// Carries the touch as it stood in the tick before it ended.
        TouchEvent OnTouchUp;
    };

    explicit InputController(Parameters& parameters) : parameters(parameters) {}
    virtual ~InputController() = default;
    InputController(const InputController&) = delete;
    InputController& operator=(const InputController&) = delete;

    /// The controller the game uses on every platform: the touch one (the mouse arrives as a
    /// finger through the platform's input).
    static std::unique_ptr<InputController> GetController(Parameters& parameters);

    /// One tick.
    virtual void Update(float dt);

    Platform::Camera* InputCamera() const { return parameters.InputCamera.Get(); }
    void SetInputCamera(Platform::Camera* camera) { parameters.InputCamera = camera; }
    float DepthTest() const { return parameters.DepthTest; }
    void SetDepthTest(float depth) { parameters.DepthTest = depth; }
    TouchEvent& OnTouchDown() { return parameters.OnTouchDown; }
    TouchEvent& OnTouchUp() { return parameters.OnTouchUp; }

    const Touch& CurrentTouch() const { return currentTouch; }
    bool isTouchDown() const { return currentTouch.IsDown; }

    /// The current screen position in the world.
    glm::vec3 InputWorldPos() const;
    /// The world point DepthTest units in front of the camera under screen point `pos`; the
    /// origin when there is no camera.
    glm::vec3 ScreenToWorld(glm::vec3 pos) const;

    virtual bool UIIsBlockingInput() const = 0;
    virtual bool IsInputDown() const = 0;
    virtual glm::vec3 InputScreenPos() const = 0;

protected:
    Parameters& parameters;

private:
    Touch currentTouch;
    bool currentInputBlocked = false;
};

}  // namespace Pellmont
