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

double FramePacer::Wait(double spentSeconds, bool presented, bool vsync, int targetFrameRate) {
    wakes = !presented && !previousPresented;
    previousPresented = presented;
    if (!presented) {
        // Only presents one after the other show the display's pace.
        measured = 0;
        measuredSeconds = 0;
        return UnchangedFrameWaitSeconds(spentSeconds, refresh, vsync, targetFrameRate);
    }
    if (!vsync) {
        holds = true;
        measured = 0;
        measuredSeconds = 0;
        return FrameWaitSeconds(spentSeconds, false, targetFrameRate);
    }
    // Presents that wait for the display come a refresh apart on average, however little or
    // much each frame's work: a display that lets them come sooner does not wait. Once it has
    // shown so, it is paced until vertical sync is turned off.
    if (holds) {
        measuredSeconds += spentSeconds;
        if (++measured == kMeasuredPresents) {
            holds = measuredSeconds / measured >= refresh * 0.97;
            measured = 0;
            measuredSeconds = 0;
        }
    }
    if (holds) return FrameWaitSeconds(spentSeconds, true, targetFrameRate);
    return UnchangedFrameWaitSeconds(spentSeconds, refresh, true, targetFrameRate);
}

}  // namespace Platform
