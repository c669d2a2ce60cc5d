// How long a window waits after a frame: to the target frame rate when vertical sync is off
// and a rate is set, otherwise only enough not to spin faster than ~250 frames a second.
#pragma once

namespace Platform {

/// Seconds to wait after a frame whose work took `spentSeconds`.
double FrameWaitSeconds(double spentSeconds, bool vsync, int targetFrameRate);
/// The same after a frame that showed nothing new and so presented nothing: no vertical sync
/// paced it, so it waits out a whole display refresh (`refreshSeconds`) or the paced frame,
/// whichever is longer.
double UnchangedFrameWaitSeconds(double spentSeconds, double refreshSeconds, bool vsync, int targetFrameRate);

}  // namespace Platform
