// A headless scene with a frame loop driven by hand, for tests.
#pragma once

#include "platform/loop/frame_loop.h"
#include "platform/scene/scene.h"
#include "platform/loop/time.h"

namespace TestSupport {

class TestScene {
public:
    TestScene() : loop(scene) {}
    ~TestScene() = default;

    Platform::Scene& Scene() { return scene; }
    Platform::FrameLoop& Loop() { return loop; }

    /// Runs `frames` frames of `seconds` each.
    void Step(int frames = 1, float seconds = 1.0f / 60.0f) { loop.RunFrames(frames, seconds); }

private:
    struct ClockReset {
        ClockReset() { Platform::Time::Reset(); }
    } clockReset;
    Platform::Scene scene;
    Platform::FrameLoop loop;
};

}  // namespace TestSupport
