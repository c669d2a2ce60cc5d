/*
 * Computes waits from the time already spent; a frame that overran its budget waits 0.
 */
#include "platform/loop/frame_pacing.h"

namespace Platform {

double FrameWaitSeconds(double spentSeconds, bool vsync, int targetFrameRate) {
    constexpr double kFloor = 0.004;
    // At 50 frames a second the budget is 0.02, so 0.015 spent leaves 0.005; a rate of 500 is held
    // to 0.004.
    const double budget = !vsync && targetFrameRate > 0 ? 1.0 / targetFrameRate : kFloor;
    const double frame = budget > kFloor ? budget : kFloor;
    return spentSeconds < frame ? frame - spentSeconds : 0.0;
}

double UnchangedFrameWaitSeconds(double spentSeconds, double refreshSeconds, bool vsync, int targetFrameRate) {
    const double paced = FrameWaitSeconds(0, vsync, targetFrameRate);
    const double frame = refreshSeconds > paced ? refreshSeconds : paced;
    return spentSeconds < frame ? frame - spentSeconds : 0.0;
}

}  // namespace Platform
