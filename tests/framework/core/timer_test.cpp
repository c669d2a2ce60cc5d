// Countdowns: the Timer value's finishing update, and the TimerObject component's actions.
#include <gtest/gtest.h>

#include "framework/core/timer.h"
#include "framework/core/timer_object.h"
#include "platform/loop/time.h"
#include "support/test_scene.h"

namespace {

using Pellmont::Timer;
using Platform::Time;

TEST(TimerTest, ReportsTheFinishingUpdateOnce) {
    // Time is shared by the whole process, so each test starts it afresh.
    Time::Reset();
    Timer timer = Timer::Start(1.0f);
    struct Step {
        bool done;
        bool justFinished;
    };
    // One second at 0.6 a frame leaves 0.4, then runs out on the second update. The third still
    // reports done, but the finishing flag lasts for one update.
    const Step expected[] = {{false, false}, {true, true}, {true, false}};
    for (const Step& step : expected) {
        Time::BeginFrame(0.6f);
        EXPECT_EQ(timer.Advance(), step.done);
        EXPECT_EQ(timer.JustFinished(), step.justFinished);
    }
    EXPECT_EQ(timer.TimeLeft(), 0.0f) << "time left never goes below 0";
    EXPECT_TRUE(timer.IsFinished());
    timer.Reset();
    EXPECT_EQ(timer.TimeLeft(), 1.0f);
    EXPECT_FALSE(timer.JustFinished());
}

TEST(TimerTest, TimeScaleAndScalar) {
    Time::Reset();
    Timer timer(2.0f);
    Time::BeginFrame(0.5f);
    // Half a second advanced at double rate takes off 1.0, leaving 1.0 of 2.0 and so a fraction of
    // 0.5.
    EXPECT_FALSE(timer.Advance(2.0f));
    EXPECT_FLOAT_EQ(timer.TimeLeft(), 1.0f);
    EXPECT_FLOAT_EQ(timer.TimeLeftScalar(), 0.5f);
    // Dividing by the length would give NaN here, so zero is returned instead.
    EXPECT_EQ(Timer(0).TimeLeftScalar(), 0.0f) << "a timer of no length has no fraction";
    EXPECT_TRUE(Timer(0).Advance());
}

class TimerObjectTest : public ::testing::Test {
protected:
    Pellmont::TimerObject& Make(float duration) {
        Platform::GameObject& o = test.Scene().CreateObject("Countdown");
        // Kept inactive until Duration and the action are set, because enabling starts the
        // countdown and a zero duration finishes right there.
        o.SetActive(false);
        auto& timer = o.AddComponent<Pellmont::TimerObject>();
        timer.Duration = duration;
        timer.OnFinished.Add([this] { ++finished; });
        o.SetActive(true);
        return timer;
    }

    TestSupport::TestScene test;
    int finished = 0;
};

TEST_F(TimerObjectTest, ZeroDurationFinishesOnEveryEnable) {
    Pellmont::TimerObject& timer = Make(0.0f);
    EXPECT_EQ(finished, 1);
    test.Step(3);
    EXPECT_EQ(finished, 1) << "a zero countdown does not run on frames";
    timer.SetEnabled(false);
    timer.SetEnabled(true);
    EXPECT_EQ(finished, 2);
    timer.GetGameObject().SetActive(false);
    timer.GetGameObject().SetActive(true);
    EXPECT_EQ(finished, 3);
}

TEST_F(TimerObjectTest, CountsDownOverFramesAndFinishesOnce) {
    Pellmont::TimerObject& timer = Make(1.0f);
    // Three quarters of a second have passed, so a quarter remains and the next step finishes it
    // exactly.
    test.Step(3, 0.25f);
    EXPECT_EQ(finished, 0);
    EXPECT_FLOAT_EQ(timer.TimeLeftScalar(), 0.25f);
    test.Step(1, 0.25f);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(timer.JustFinished());
    test.Step(2, 0.25f);
    EXPECT_EQ(finished, 1);
    // This differs from the Timer value, whose flag drops at the next update.
    EXPECT_TRUE(timer.JustFinished()) << "a finished countdown keeps its flag until restarted";

    timer.StartCountdown();
    test.Step(1, 0.25f);
    timer.StopCountdown();
    // Eight steps are two seconds, more than enough to finish had the countdown kept running.
    test.Step(8, 0.25f);
    EXPECT_EQ(finished, 1) << "stopping does not finish";
    EXPECT_EQ(timer.Length(), 0.0f);
    EXPECT_FALSE(timer.JustFinished());
}

}  // namespace
