/*
 * Runs the robot on the test scene's own loop and reports its failures as non-fatal GoogleTest
 * failures.
 */
#include "support/ui_robot.h"

#include <gtest/gtest.h>

namespace TestSupport {

UiRobot::UiRobot(TestScene& test)
    : Robot(std::make_unique<Bagwright::LoopFrameDriver>(test.Scene(), test.Loop()),
            [](const std::string& reason) { ADD_FAILURE() << reason; }) {}

}  // namespace TestSupport
