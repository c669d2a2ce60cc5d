/*
 * Moves the loop's input step aside and publishes its own collector instead until destruction,
 * which writes the step back; the loop must therefore outlive the driver, and drivers nested on
 * one loop must end in reverse order.
 */
#include "app/robot/loop_frame_driver.h"

#include "platform/input/input.h"
#include "platform/loop/frame_loop.h"

namespace Bagwright {

LoopFrameDriver::LoopFrameDriver(Platform::Scene& scene, Platform::FrameLoop& loop, float frameSeconds)
    : scene(scene), loop(loop), previousPoll(std::move(loop.pollInput)), frameSeconds(frameSeconds) {
    Platform::Input::Reset();
    loop.pollInput = [this] { collector.Publish(); };
}

LoopFrameDriver::~LoopFrameDriver() {
    loop.pollInput = std::move(previousPoll);
    Platform::Input::Reset();
}

void LoopFrameDriver::StepFrame() { loop.RunFrame(frameSeconds); }

}  // namespace Bagwright
