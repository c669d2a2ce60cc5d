// The robot over a test scene: its failures are test failures.
#pragma once

#include "app/robot/loop_frame_driver.h"
#include "app/robot/robot.h"
#include "support/test_scene.h"

namespace TestSupport {

class UiRobot : public Bagwright::Robot {
public:
    /// Feeds the scene's frames with the robot's touches from now on.
    explicit UiRobot(TestScene& test);

    void SetFrameSeconds(float seconds) { static_cast<Bagwright::LoopFrameDriver&>(Driver()).SetFrameSeconds(seconds); }
};

}  // namespace TestSupport
