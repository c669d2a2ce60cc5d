// Timed linear moves: forwards, finished, and back again with Finished kept.
#include <gtest/gtest.h>

#include "framework/presentation/lerp_over_time.h"
#include "platform/loop/time.h"

namespace {

using Pellmont::Animation::LerpOverTime;
using Platform::Time;

// BeginFrame comes before Update so that the lerp moves by this frame's dt. The clock is shared by
// the whole program, which is why each test calls Time::Reset first.
void Advance(LerpOverTime& lerp, int frames, float dt) {
    for (int i = 0; i < frames; ++i) {
        Time::BeginFrame(dt);
        lerp.Update();
    }
}

TEST(LerpOverTimeTest, RunsForwardFinishesAndRunsBackStillFinished) {
    Time::Reset();
    LerpOverTime lerp(2.0f, 10.0f, 20.0f);
    Advance(lerp, 4, 0.25f);
    EXPECT_EQ(lerp.Value(), 10.0f) << "nothing moves before Start";
    lerp.Start();
    Advance(lerp, 4, 0.25f);
    // 4 × 0.25 s is 1 s of 2, half way from 10 to 20.
    EXPECT_FLOAT_EQ(lerp.Value(), 15.0f);
    EXPECT_FALSE(lerp.Finished());
    // Five more frames make 2.25 s, a quarter second past the end, to show that the value is
    // clamped.
    Advance(lerp, 5, 0.25f);
    EXPECT_FLOAT_EQ(lerp.Value(), 20.0f) << "held at the end";
    EXPECT_TRUE(lerp.Finished());
    EXPECT_TRUE(lerp.Active()) << "a finished lerp stays active";
    lerp.Reverse();
    EXPECT_EQ(lerp.Direction(), -1);
    Advance(lerp, 4, 0.25f);
    // One second back from the end gives 15. If the extra 0.25 s had been kept, the value would be
    // 16.25.
    EXPECT_FLOAT_EQ(lerp.Value(), 15.0f);
    EXPECT_TRUE(lerp.Finished()) << "only Reset and Start clear Finished";
    lerp.Reset();
    EXPECT_FALSE(lerp.Finished());
    EXPECT_FALSE(lerp.Active());
    EXPECT_EQ(lerp.Value(), 10.0f);
    EXPECT_EQ(lerp.Direction(), 1);
}

TEST(LerpOverTimeTest, StartWithNewValuesAndZeroLength) {
    Time::Reset();
    LerpOverTime lerp;
    lerp.Start(1.0f, 0.0f, -4.0f);
    Advance(lerp, 1, 0.25f);
    // A quarter of the way from 0 down to -4, so a falling range works like a rising one.
    EXPECT_FLOAT_EQ(lerp.Value(), -1.0f);
    EXPECT_FLOAT_EQ(lerp.T(), 0.25f);
    // With a length of 0 the elapsed share cannot be found by dividing, so this move has to land
    // on its end value in a single update.
    lerp.Start(0.0f, 3.0f, 5.0f);
    Advance(lerp, 1, 0.25f);
    EXPECT_EQ(lerp.Value(), 5.0f) << "a move of no length is over at once";
    EXPECT_TRUE(lerp.Finished());
}

}  // namespace
