// LockFramerate: when created, turns vertical sync off and asks the window for a frame rate.
#pragma once

#include "platform/scene/component.h"

namespace Pellmont::Utility {

class LockFramerate : public Platform::Component {
public:
    explicit LockFramerate(int fps = 60) : FPS(fps) {}

    /// Frames per second; 0 or less cannot be locked to and leaves the frame rate as it is.
    int FPS;

protected:
    void OnCreate() override;
};

}  // namespace Pellmont::Utility
