// Development lines live for their duration on the unscaled clock and are then dropped.
#include <gtest/gtest.h>

#include "platform/render/debug_draw.h"
#include "platform/loop/time.h"

namespace {

using Platform::DebugDraw;
using Platform::Time;

// Draws lines into the static DebugDraw list and advances the static clock by hand to see when
// they go. Both are reset first, since other tests share them. The half-second line is added at
// 0.1, still there at 0.5 and gone at 0.7.
TEST(DebugDrawTest, LinesExpireWithTheClock) {
    Time::Reset();
    DebugDraw::Clear();
    Time::BeginFrame(0.1f);
    DebugDraw::Line({0, 0, 0}, {1, 0, 0}, {1, 0, 0, 1});        // this frame only
    DebugDraw::Line({0, 0, 0}, {0, 1, 0}, {0, 1, 0, 1}, 0.5f);  // half a second
    ASSERT_EQ(DebugDraw::Lines().size(), 2u);
    EXPECT_EQ(DebugDraw::Lines()[1].To, glm::vec3(0, 1, 0));

    // Stops scaled time, so a line that expires below must be following the unscaled clock.
    Time::SetTimeScale(0);
    Time::BeginFrame(0.1f);
    ASSERT_EQ(DebugDraw::Lines().size(), 1u)
        << "a zero-length line is gone the next frame, paused or not";
    Time::BeginFrame(0.3f);
    EXPECT_EQ(DebugDraw::Lines().size(), 1u);
    Time::BeginFrame(0.2f);
    EXPECT_TRUE(DebugDraw::Lines().empty());
    Time::SetTimeScale(1);
}

TEST(DebugDrawTest, UndrawnLinesDoNotPileUp) {
    Time::Reset();
    DebugDraw::Clear();
    // Nothing reads the lines inside the loop, yet the earlier 99 must be gone at the end.
    for (int frame = 0; frame < 100; ++frame) {
        Time::BeginFrame(0.1f);
        DebugDraw::Line({0, 0, 0}, {1, 1, 1}, {1, 1, 1, 1});
    }
    EXPECT_EQ(DebugDraw::Lines().size(), 1u);
    DebugDraw::Clear();
    EXPECT_TRUE(DebugDraw::Lines().empty());
}

}  // namespace
