/*
 * Advances the shared clock and then the scene, in a fixed order, once per frame. Time left over
 * from fixed steps carries into the next frame.
 */
#include "platform/loop/frame_loop.h"

#include <algorithm>

#include "platform/scene/scene.h"
#include "platform/loop/time.h"

namespace Platform {

FrameLoop::FrameLoop(Scene& scene, FrameLoopSettings settings) : scene(scene), settings(settings) {
    Time::SetFixedDeltaTime(settings.fixedStep);
}

void FrameLoop::RunFrame(float seconds) {
    seconds = std::clamp(seconds, 0.0f, settings.maxFrameTime);
    Time::BeginFrame(seconds);
    if (pollInput) pollInput();
    scene.RunFirstFrameCalls();

    fixedAccumulator += Time::DeltaTime();
    // Scaled like the accumulated time, so slow motion shortens each step instead of running
    // fewer; at scale 0 no step runs.
    const float step = Time::FixedDeltaTime() * Time::TimeScale();
    int steps = 0;
    while (step > 0 && fixedAccumulator + 1e-6f >= step && steps < settings.maxFixedStepsPerFrame) {
        Time::BeginFixedStep();
        scene.RunFixedStep();
        Time::EndFixedStep();
        fixedAccumulator -= step;
        ++steps;
    }
    // With the defaults, a 0.3 second frame is due 15 steps, runs 8 and drops the rest.
    if (steps == settings.maxFixedStepsPerFrame) fixedAccumulator = 0;  // don't spiral

    scene.RunFrame();
    scene.RunRoutines();
    scene.RunAfterFrame();
    if (draw) draw(scene);
    scene.Flush();
}

void FrameLoop::RunFrames(int count, float seconds) {
    for (int i = 0; i < count; ++i) RunFrame(seconds);
}

}  // namespace Platform
