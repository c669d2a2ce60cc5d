/*
 * Applies FPS once, at creation, so changing the field later has no effect by itself.
 */
#include "framework/core/lock_framerate.h"

#include <string>

#include "platform/log/log.h"
#include "platform/loop/application.h"

namespace Pellmont::Utility {

void LockFramerate::OnCreate() {
    if (FPS <= 0) {
        Platform::Log::Warning("[LockFramerate] Cannot lock to " + std::to_string(FPS) +
                                   " frames per second; the frame rate is left as it is",
                               this);
        return;
    }
    // Sync is turned off first so that FPS, not the display's refresh, sets the pace.
    Platform::Application::SetVSync(false);
    Platform::Application::SetTargetFrameRate(FPS);
}

}  // namespace Pellmont::Utility
