// InputBehaviour: a scene component that owns an input controller, ticks it in the frame phase
// it chooses and hears the touch through three hooks. Every behaviour owns its own controller,
// so several of them follow the same finger independently.
#pragma once

#include <memory>

#include "framework/core/pm_behaviour.h"
#include "framework/input/input_controller.h"
#include "framework/presentation/compositor.h"

namespace Pellmont {

/// What every input behaviour shares, whatever component it derives from.
class InputHooks {
public:
    InputController::Parameters InputParameters;
    Pellmont::UpdatePhase UpdatePhase = Pellmont::UpdatePhase::Frame;

    virtual ~InputHooks() = default;
    const Touch& currentTouch() const;
    InputController* Controller() const { return input.get(); }

protected:
    /// Finds the camera, reports it when missing, subscribes the hooks and makes the controller.
    void InitializeInput(PMBehaviour& self);
    void Tick(Pellmont::UpdatePhase phase, float dt);

    virtual void OnUpdate(float dt);
    virtual void UpdateTouching(Touch, float) {}
    virtual void OnTouchDown(Touch) {}
    virtual void OnTouchUp(Touch) {}

private:
    std::unique_ptr<InputController> input;
};

class InputBehaviour : public PMBehaviour, public InputHooks {
protected:
    void SafeInitialize() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    void OnFixedStep() override;
};

}  // namespace Pellmont
