// A frame driver over a frame loop: it feeds the loop's input snapshot from its own collector
// while it lives, and leaves drawing to whoever set the loop's draw step (a headless backend,
// the screenshot writer, or nobody in tests).
#pragma once

#include <functional>

#include "app/robot/frame_driver.h"
#include "platform/input/input_collector.h"

namespace Platform {
class FrameLoop;
}

namespace Bagwright {

class LoopFrameDriver final : public FrameDriver {
public:
    LoopFrameDriver(Platform::Scene& scene, Platform::FrameLoop& loop, float frameSeconds = 1.0f / 60.0f);
    /// Gives the loop back its earlier input step and clears the snapshot, so nothing the
    /// robot held down outlives it.
    ~LoopFrameDriver() override;
    LoopFrameDriver(const LoopFrameDriver&) = delete;
    LoopFrameDriver& operator=(const LoopFrameDriver&) = delete;

    Platform::Scene& Scene() override { return scene; }
    Platform::InputCollector& Input() override { return collector; }
    void StepFrame() override;

    float FrameSeconds() const { return frameSeconds; }
    void SetFrameSeconds(float seconds) { frameSeconds = seconds; }

private:
    Platform::Scene& scene;
    Platform::FrameLoop& loop;
    Platform::InputCollector collector;
    std::function<void()> previousPoll;
    float frameSeconds;
};

}  // namespace Bagwright
