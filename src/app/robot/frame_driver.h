// What steps the frames a robot waits on: the hand-driven loop of a test or the program's own
// headless loop. The robot's finger events go to the driver's collector and reach the
// snapshot of the next frame it runs, as a device's would.
#pragma once

namespace Platform {
class InputCollector;
class Scene;
}  // namespace Platform

namespace Bagwright {

class FrameDriver {
public:
    virtual ~FrameDriver() = default;

    virtual Platform::Scene& Scene() = 0;
    virtual Platform::InputCollector& Input() = 0;
    /// Runs one whole frame.
    virtual void StepFrame() = 0;
};

}  // namespace Bagwright
