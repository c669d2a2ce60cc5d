// How long the window waits after a frame, with and without a target frame rate.
#include <gtest/gtest.h>

#include <string>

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

TEST(FramePacingTest, OnlyAScreenAtRestWakesForInput) {
    // Presented (p) or unchanged (u) frames in a row, and whether the wait after each may end
    // early for input.
    struct Case {
        const char* frames;
        const char* wakes;
    };
    const Case cases[] = {
        {"uuu", "yyy"},      // at rest: a touch is answered at once
        {"pupu", "nnnn"},    // moving, with frames that changed nothing between: paced
        {"ppuuu", "nnnyy"},  // the first unchanged frame after a present waits out its refresh
    };
    for (const Case& c : cases) {
        Platform::FramePacer pacer(1.0 / 60);
        std::string wakes;
        for (const char* f = c.frames; *f; ++f) {
            pacer.Wait(0.002, *f == 'p', true, 0);
            wakes += pacer.WakesForInput() ? 'y' : 'n';
        }
        EXPECT_EQ(wakes, c.wakes) << c.frames;
    }
}

// A display that waits for its refresh, and one that presents at once (a virtual display).
TEST(FramePacingTest, APresentThatDoesNotWaitForTheDisplayIsPacedToItsRefresh) {
    constexpr double refresh = 1.0 / 60;
    struct Case {
        const char* name;
        double spent;  // each presented frame, its present included
        bool vsync;
        int rate;
        double wait;   // after the last of them
        bool holds;
    };
    const Case cases[] = {
        {"vertical sync waited", refresh, true, 0, 0, true},
        {"the scheduler's jitter", refresh - 0.0003, true, 0, 0, true},
        {"a late frame", 0.020, true, 0, 0, true},
        {"a virtual display", 0.002, true, 0, refresh - 0.002, false},
        {"a heavy frame on a virtual display", 0.0157, true, 0, refresh - 0.0157, false},
        {"a target is only for vertical sync off", 0.002, true, 30, refresh - 0.002, false},
        {"vertical sync off and no target", 0.001, false, 0, 0.003, true},
        {"vertical sync off, paced to the target", 0.005, false, 60, refresh - 0.005, true},
    };
    for (const Case& c : cases) {
        Platform::FramePacer pacer(refresh);
        double wait = 0;
        for (int i = 0; i < Platform::FramePacer::kMeasuredPresents; ++i) wait = pacer.Wait(c.spent, true, c.vsync, c.rate);
        EXPECT_NEAR(wait, c.wait, 1e-9) << c.name;
        EXPECT_EQ(pacer.VSyncHolds(), c.holds) << c.name;
    }
}

TEST(FramePacingTest, OnlyPresentsOneAfterTheOtherShowAVirtualDisplay) {
    constexpr double refresh = 1.0 / 60;
    const int half = Platform::FramePacer::kMeasuredPresents / 2;
    Platform::FramePacer pacer(refresh);
    for (int i = 0; i < half; ++i) pacer.Wait(0.002, true, true, 0);
    // A frame that presented nothing waits out the refresh either way, and starts the count again.
    EXPECT_NEAR(pacer.Wait(0.002, false, true, 0), refresh - 0.002, 1e-9);
    for (int i = 0; i < half + 1; ++i) pacer.Wait(0.002, true, true, 0);
    EXPECT_TRUE(pacer.VSyncHolds());
    EXPECT_NEAR(pacer.Wait(0.002, true, true, 0), 0.002, 1e-9) << "only the floor while it holds";
}

TEST(FramePacingTest, AHeavyFrameOnAVirtualDisplayIsStillPaced) {
    constexpr double refresh = 1.0 / 60;
    Platform::FramePacer pacer(refresh);
    // Some frames as slow as a refresh, but the presents come sooner on average.
    for (int i = 0; i < Platform::FramePacer::kMeasuredPresents; ++i) pacer.Wait(i % 3 ? 0.015 : 0.017, true, true, 0);
    EXPECT_FALSE(pacer.VSyncHolds());
    EXPECT_NEAR(pacer.Wait(0.015, true, true, 0), refresh - 0.015, 1e-9);
    EXPECT_FALSE(pacer.VSyncHolds());
    // Turned off and on again, vertical sync is given its chance anew.
    pacer.Wait(0.002, true, false, 0);
    EXPECT_TRUE(pacer.VSyncHolds());
}

TEST(FramePacingTest, TheApplicationKeepsNoNegativeTarget) {
    Platform::Application::SetTargetFrameRate(-3);
    EXPECT_EQ(Platform::Application::TargetFrameRate(), 0);
    Platform::Application::SetTargetFrameRate(30);
    EXPECT_EQ(Platform::Application::TargetFrameRate(), 30);
    Platform::Application::SetTargetFrameRate(0);
}

}  // namespace
