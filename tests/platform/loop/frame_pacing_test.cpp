// How long the window waits after a frame, with and without a target frame rate.
#include <gtest/gtest.h>

#include "platform/loop/application.h"
#include "platform/loop/frame_pacing.h"

namespace {

TEST(FramePacingTest, WaitsToTheTargetRateOnlyWithoutVerticalSync) {
    struct Case {
        double spent;
        bool vsync;
        int rate;
        double wait;
    };
    const Case cases[] = {
        {0.005, false, 60, 1.0 / 60 - 0.005},  // paced to the target
        {0.030, false, 60, 0},                 // a slow frame does not wait
        {0.001, true, 60, 0.003},              // vertical sync paces: only the floor
        {0.001, false, 0, 0.003},              // no target: only the floor
        {0.001, false, -5, 0.003},
        {0.001, false, 1000, 0.003},           // never faster than the floor
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Platform::FrameWaitSeconds(c.spent, c.vsync, c.rate), c.wait, 1e-9)
            << "spent " << c.spent << " vsync " << c.vsync << " rate " << c.rate;
    }
}

TEST(FramePacingTest, AFrameThatShowedNothingNewWaitsOutAWholeRefresh) {
    struct Case {
        double spent;
        bool vsync;
        int rate;
        double wait;
    };
    const Case cases[] = {
        {0.002, true, 0, 1.0 / 60 - 0.002},    // vertical sync did not pace it: the refresh does
        {0.002, false, 0, 1.0 / 60 - 0.002},
        {0.002, false, 30, 1.0 / 30 - 0.002},  // a slower target paces longer than the refresh
        {0.002, false, 120, 1.0 / 60 - 0.002}, // a faster one shows nothing new any sooner
        {0.020, true, 0, 0},                   // a slow frame does not wait
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Platform::UnchangedFrameWaitSeconds(c.spent, 1.0 / 60, c.vsync, c.rate), c.wait, 1e-9)
            << "spent " << c.spent << " vsync " << c.vsync << " rate " << c.rate;
    }
}

TEST(FramePacingTest, TheApplicationKeepsNoNegativeTarget) {
    Platform::Application::SetTargetFrameRate(-3);
    EXPECT_EQ(Platform::Application::TargetFrameRate(), 0);
    Platform::Application::SetTargetFrameRate(30);
    EXPECT_EQ(Platform::Application::TargetFrameRate(), 30);
    Platform::Application::SetTargetFrameRate(0);
}

}  // namespace
