/*
 * Connects a component to its own input controller: initialisation settles the camera, subscribes
 * the hooks and creates the controller, and afterwards one chosen update phase drives it.
 */
#include "framework/input/input_behaviour.h"

#include "framework/input/default_input_camera.h"
#include "platform/loop/time.h"
#include "platform/scene/scene.h"

namespace Pellmont {

const Touch& InputHooks::currentTouch() const {
    static const Touch none;
    return input ? input->CurrentTouch() : none;
}

void InputHooks::InitializeInput(PMBehaviour& self) {
    if (!InputParameters.InputCamera.Get()) {
        if (DefaultInputCamera* fallback = self.GetScene().FindObjectOfType<DefaultInputCamera>()) {
            // The fallback's Camera is filled during its initialisation, which may not have
            // happened yet, so it is requested before the camera is read.
            fallback->Initialize();
            InputParameters.InputCamera = fallback->Camera;
        }
    }
    self.LogErrorIfUnset(InputParameters.InputCamera.Get(), "Input Camera");
    InputParameters.OnTouchDown.Add([this](Touch t) { OnTouchDown(t); });
    InputParameters.OnTouchUp.Add([this](Touch t) { OnTouchUp(t); });
    // The controller keeps a reference to InputParameters, so both must live in the same object.
    input = InputController::GetController(InputParameters);
}

void InputHooks::Tick(Pellmont::UpdatePhase phase, float dt) {
    if (phase == UpdatePhase && input) OnUpdate(dt);
}

void InputHooks::OnUpdate(float dt) {
    // Updating first means a new touch gets OnTouchDown and then UpdateTouching in one tick, while
    // the release tick gets only OnTouchUp.
    input->Update(dt);
    if (input->CurrentTouch().IsDown) UpdateTouching(input->CurrentTouch(), dt);
}

void InputBehaviour::SafeInitialize() {
    PMBehaviour::SafeInitialize();
    InitializeInput(*this);
}

void InputBehaviour::OnFrame() { Tick(Pellmont::UpdatePhase::Frame, Platform::Time::DeltaTime()); }
void InputBehaviour::OnAfterFrame() { Tick(Pellmont::UpdatePhase::LateFrame, Platform::Time::DeltaTime()); }
void InputBehaviour::OnFixedStep() { Tick(Pellmont::UpdatePhase::PhysicsStep, Platform::Time::FixedDeltaTime()); }

}  // namespace Pellmont
