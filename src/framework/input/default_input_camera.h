// DefaultInputCamera: the camera input behaviours use when theirs is not set.
#pragma once

#include "framework/core/pm_behaviour.h"
#include "platform/render/camera.h"
#include "platform/scene/ref.h"

namespace Pellmont {

class DefaultInputCamera : public PMBehaviour {
public:
    /// The camera on the same object, taken at initialisation.
    Platform::Ref<Platform::Camera> Camera;

protected:
    void SafeInitialize() override;
};

}  // namespace Pellmont
