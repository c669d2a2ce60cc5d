/*
 * Takes the camera from its own object and hands it to the scene's input hooks that have none,
 * leaving cameras already assigned alone.
 */
#include "framework/input/default_input_camera.h"

#include "framework/input/input_behaviour.h"
#include "platform/scene/scene.h"

namespace Pellmont {

void DefaultInputCamera::SafeInitialize() {
    PMBehaviour::SafeInitialize();
    Camera = GetComponent<Platform::Camera>();
    for (InputHooks* behaviour : GetScene().FindObjectsOfType<InputHooks>(true)) {
        if (!behaviour->InputParameters.InputCamera.Get()) behaviour->InputParameters.InputCamera = Camera;
    }
}

}  // namespace Pellmont
