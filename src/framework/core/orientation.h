// Orientation helpers: keep an object upright, or turn it to face away from the camera as a
// billboard seen in perspective does.
#pragma once

#include "framework/core/pm_behaviour.h"
#include "platform/render/camera.h"
#include "platform/scene/ref.h"

namespace Pellmont::Utility {

class KeepUpright : public PMBehaviour {
protected:
    void OnFrame() override;
};

class PerspectiveBillboard : public PMBehaviour {
public:
    /// The main camera when unset.
    Platform::Ref<Platform::Camera> camera;

protected:
    void OnFrame() override;
};

}  // namespace Pellmont::Utility
