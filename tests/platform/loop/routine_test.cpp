// Routines: first segment at start, waits counted on the frame clock, stopping, and ending
// with their component.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/scene.h"
#include "support/case_name.h"
#include "support/log_capture.h"
#include "support/test_scene.h"

namespace {

using Platform::NextFrame;
using Platform::Routine;
using Platform::Seconds;
using Platform::Until;

// Routines are started on a component in a small test scene and driven by stepping that scene, and
// the tests judge progress by what the bodies leave behind: lines in the log or a counter.
// StartRoutine runs a body up to its first co_await, and later steps resume it when its wait is
// over. Each test gets its own scene and host, so logs and routines do not carry over.
struct Host : Platform::Component {
    std::vector<std::string> log;
    bool gate = false;
    ~Host() override { log.clear(); }

    Routine Frames() {
        log.push_back("start");
        co_await NextFrame{};
        log.push_back("frame 1");
        co_await NextFrame{};
        log.push_back("frame 2");
    }
    Routine Wait(float seconds) {
        co_await Seconds{seconds};
        log.push_back("waited");
    }
    Routine Gate() {
        // The lambda reads gate through this at each check, so a test can open it after the
        // routine has started.
        co_await Until{[this] { return gate; }};
        log.push_back("opened");
    }
    // The coroutine keeps a copy of the pointer, not of the number, so the counter must outlive
    // every step that resumes the routine.
    Routine Forever(int* count) {
        for (;;) {
            ++*count;
            co_await NextFrame{};
        }
    }
};

class RoutineTest : public ::testing::Test {
protected:
    TestSupport::TestScene test;
    // Built from the scene, so it must stay declared after test.
    Host& host = test.Scene().CreateObject("host").AddComponent<Host>();
};

TEST_F(RoutineTest, FirstSegmentRunsAtStartThenOneSegmentPerFrame) {
    auto handle = host.StartRoutine(host.Frames());
    EXPECT_EQ(host.log, (std::vector<std::string>{"start"}));
    EXPECT_TRUE(test.Scene().IsRoutineRunning(handle));
    test.Step();
    EXPECT_EQ(host.log.back(), "frame 1");
    test.Step();
    EXPECT_EQ(host.log.back(), "frame 2");
    // The second step runs past the last co_await to the end of the body, so the routine finishes
    // within that same step.
    EXPECT_FALSE(test.Scene().IsRoutineRunning(handle));
}

struct SecondsCase {
    const char* name;
    float wait;
    float frame;
    int framesBefore;  // frames that pass without resuming
};

void PrintTo(const SecondsCase& c, std::ostream* os) { *os << c.name; }

class SecondsTest : public RoutineTest, public ::testing::WithParamInterface<SecondsCase> {};

TEST_P(SecondsTest, ResumesOnTheFrameTheTimeIsUsedUp) {
    const SecondsCase c = GetParam();
    host.StartRoutine(host.Wait(c.wait));
    test.Step(c.framesBefore, c.frame);
    // This holds for a wait of zero too: the routine still suspends at the start and resumes on
    // the first frame, not inside StartRoutine.
    EXPECT_TRUE(host.log.empty()) << "too early";
    test.Step(1, c.frame);
    EXPECT_EQ(host.log, (std::vector<std::string>{"waited"}));
}

// Half a second at 60 Hz is 30 frames, so 29 pass in silence and the 30th resumes. Neither 0.1 nor
// 1/60 is exact in binary, and the rounding must not cost an extra frame.
INSTANTIATE_TEST_SUITE_P(Waits, SecondsTest,
                         ::testing::Values(SecondsCase{"a second in tenths", 1.0f, 0.1f, 9},
                                           SecondsCase{"one frame exactly", 0.1f, 0.1f, 0},
                                           SecondsCase{"half a second at 60 Hz", 0.5f, 1.0f / 60.0f, 29},
                                           SecondsCase{"no wait", 0.0f, 0.1f, 0}),
                         TestSupport::CaseName());

TEST_F(RoutineTest, ConditionIsCheckedEveryFrame) {
    host.StartRoutine(host.Gate());
    test.Step(3);
    EXPECT_TRUE(host.log.empty());
    // Opening the gate resumes nothing by itself; the next step notices it.
    host.gate = true;
    test.Step();
    EXPECT_EQ(host.log, (std::vector<std::string>{"opened"}));
}

TEST_F(RoutineTest, StopByHandleLeavesOthersRunning) {
    int a = 0, b = 0;
    auto first = host.StartRoutine(host.Forever(&a));
    host.StartRoutine(host.Forever(&b));
    // Both counters are at 1 from the start. Stopping the first leaves a there, while two steps
    // take b to 3.
    host.StopRoutine(first);
    test.Step(2);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
}

TEST_F(RoutineTest, EndsWhenItsComponentIsDestroyedOrItsObjectDeactivated) {
    int count = 0;
    host.StartRoutine(host.Forever(&count));
    host.GetGameObject().SetActive(false);
    test.Step(2);
    EXPECT_EQ(count, 1);
    // Activating the object again does not revive the old routine: the new one alone brings count
    // from 1 to 2.
    host.GetGameObject().SetActive(true);
    host.StartRoutine(host.Forever(&count));
    Platform::Destroy(host);
    test.Step(2);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(test.Scene().RoutineCount(), 0u);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
    TestSupport::LogCapture log;
    host.GetGameObject().SetActive(false);
    int count = 0;
    // The count stays 0 because calling Forever only creates the routine; its body waits for a
    // start that is refused here.
    EXPECT_FALSE(host.StartRoutine(host.Forever(&count)));
    EXPECT_EQ(count, 0);
    EXPECT_EQ(log.Count(Platform::LogLevel::Error, "Routine not started"), 1u);
}

}  // namespace
