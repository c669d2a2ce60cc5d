// One frame: input snapshot, pending first-frame calls, fixed steps, frame updates, routines,
// after-frame updates, draw, flush.
#pragma once

#include <functional>

namespace Platform {

class Scene;

struct FrameLoopSettings {
    float fixedStep = 0.02f;
    /// A longer frame (a debugger stop, a slow device) counts as this long.
    float maxFrameTime = 1.0f / 3.0f;
    int maxFixedStepsPerFrame = 8;
};

class FrameLoop {
public:
    explicit FrameLoop(Scene& scene, FrameLoopSettings settings = {});

    /// Runs one frame that lasted `seconds` of real time.
    void RunFrame(float seconds);
    /// Runs `count` frames of `seconds` each (headless runs and tests).
    void RunFrames(int count, float seconds);

    /// Fills the input snapshot at the start of a frame (backends set it).
    std::function<void()> pollInput;
    /// Draws the frame after the after-frame updates (backends set it).
    std::function<void(Scene&)> draw;

private:
    Scene& scene;
    FrameLoopSettings settings;
    float fixedAccumulator = 0;
};

}  // namespace Platform
