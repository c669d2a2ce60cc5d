// Frame time, physics-step time and time since start, as the frame loop last set them.
#pragma once

#include <cstdint>

namespace Platform {

class Time {
public:
    /// Seconds of the current frame; during a fixed step, the fixed step length.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    /// Seconds since start, scaled.
    static float SinceStart();
    static float UnscaledSinceStart();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static void SetFixedDeltaTime(float seconds);
    static uint64_t FrameCount();

    /// Called by the frame loop only.
    static void BeginFrame(float unscaledDelta);
    static void BeginFixedStep();
    static void EndFixedStep();
    /// Back to zero; tests and scene restarts of the whole engine use it.
    static void Reset();
};

}  // namespace Platform
