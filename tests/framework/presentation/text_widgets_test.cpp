// The text widgets in a scene: scoreboards plain and counting, the countdown display, random
// text, the version label and the frame-rate label, each showing what it should through the
// label on its object.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "framework/core/i_timer.h"
#include "framework/presentation/animated_scoreboard.h"
#include "framework/presentation/scoreboard.h"
#include "framework/presentation/text_component.h"
#include "framework/presentation/timer_display.h"
#include "framework/presentation/ui_framerate_counter.h"
#include "framework/presentation/ui_random_text.h"
#include "framework/presentation/ui_version_number.h"
#include "platform/loop/random.h"
#include "platform/ui/text_label.h"
#include "support/case_name.h"
#include "support/log_capture.h"
#include "support/test_scene.h"

namespace {

using namespace Pellmont::UI;
using Platform::LogLevel;

// The board asks Value() for its number, so a test changes the field and steps the scene to see
// the label follow.
class IntBoard : public Scoreboard<int> {
public:
    int value = 0;
    int Value() const override { return value; }
};

// The same arrangement for the counting board, where the number shown may lag behind this field
// for many frames.
class FloatBoard : public AnimatedScoreboardFloat {
public:
    float value = 0;
    float Value() const override { return value; }
};

// A countdown that holds still, so the display's rounding is all that is tested.
class HeldTimer : public Platform::Component, public Pellmont::ITimer {
public:
    float left = 0;
    float TimeLeft() const override { return left; }
    float TimeLeftScalar() const override { return 0; }
    float Length() const override { return left; }
    bool IsFinished() const override { return left <= 0; }
    bool JustFinished() const override { return false; }
};

class TextWidgets : public ::testing::Test {
protected:
    // The label is added before the text component, which looks for it during set-up and logs an
    // error if there is none. Tests then add the widget itself, which in turn needs the text
    // component.
    Platform::GameObject& Labelled(const char* name = "Label") {
        Platform::GameObject& o = test.Scene().CreateObject(name);
        o.AddComponent<Platform::TextLabel>();
        o.AddComponent<PlainTextComponent>();
        return o;
    }
    // Also used on objects holding a RichTextLabel, so the lookup has to find that as a TextLabel.
    // The object must have a label, because the result is used without a null check.
    static std::string Shown(Platform::GameObject& o) { return o.GetComponent<Platform::TextLabel>()->Text(); }

    TestSupport::TestScene test;
};

struct FormatCase {
    const char* name;
    const char* format;
    int value;
    const char* shown;
};
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

class ScoreboardFormat : public TextWidgets, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(ScoreboardFormat, ShowsTheValueInItsFormat) {
    Platform::GameObject& o = Labelled();
    auto& board = o.AddComponent<IntBoard>();
    // The format is set after the board's set-up but before its first frame, so the text written
    // on that frame already uses it.
    board.Format = GetParam().format;
    board.value = GetParam().value;
    test.Step();
    EXPECT_EQ(Shown(o), GetParam().shown);
}

// An empty format shows the bare number. Doubled braces come out as single ones and are not filled
// in, and {1} stays as written because only one value is supplied.
INSTANTIATE_TEST_SUITE_P(Formats, ScoreboardFormat,
                         ::testing::Values(FormatCase{"Empty", "", 12, "12"},
                                           FormatCase{"UnitAfter", "{0} pts", 12, "12 pts"},
                                           FormatCase{"LabelBefore", "Score: {0}", -3, "Score: -3"},
                                           FormatCase{"EscapedBraces", "{{0}} is {0}", 5, "{0} is 5"},
                                           FormatCase{"RepeatedAndUnknown", "{0}/{0} {1}", 7, "7/7 {1}"}),
                         TestSupport::CaseName());

TEST_F(TextWidgets, AScoreboardShowsZeroUntilItsFirstFrameAndFollowsTheValue) {
    Platform::GameObject& o = Labelled();
    auto& board = o.AddComponent<IntBoard>();
    board.value = 40;
    // Read before any step: the value is already 40, but the board has not yet had a frame in
    // which to ask for it.
    EXPECT_EQ(Shown(o), "0") << "set-up shows the zero value";
    test.Step();
    EXPECT_EQ(Shown(o), "40");
    board.value = 41;
    test.Step();
    EXPECT_EQ(Shown(o), "41");
}

TEST_F(TextWidgets, MissingLabelsAndDisplaysAreReportedByName) {
    TestSupport::LogCapture log;
    Platform::GameObject& bare = test.Scene().CreateObject("Bare");
    auto& text = bare.AddComponent<RichTextComponent>();
    // The error is there right after AddComponent, because adding to an active object in a running
    // scene sets the component up at once.
    EXPECT_EQ(log.Count(LogLevel::Error, "Text Object"), 1u) << log.Dump();
    text.SetText("nowhere to go");
    // With no label the text is dropped, not stored, so reading it back gives an empty string.
    EXPECT_EQ(text.Text(), "");
    auto& board = test.Scene().CreateObject("Board").AddComponent<IntBoard>();
    EXPECT_EQ(log.Count(LogLevel::Error, "Display"), 1u) << log.Dump();
    board.value = 3;
    test.Step();  // no display: nothing to write, no crash
}

TEST_F(TextWidgets, ATextComponentInitialisesWhenUsedDuringAnotherSetUp) {
    Platform::GameObject* o = nullptr;
    {
        // Inside this scope added components wait for their set-up until it closes, as when one
        // component's set-up uses another that has not had its turn.
        Platform::Scene::ConstructionScope scope(test.Scene());
        o = &test.Scene().CreateObject("Label");
        o->AddComponent<Platform::RichTextLabel>();
        auto& text = o->AddComponent<RichTextComponent>();
        EXPECT_FALSE(text.IsInitialized());
        // The first use makes the component initialise itself and find its label, so the text is
        // not lost.
        text.SetText("<b>early</b>");
        EXPECT_TRUE(text.IsInitialized());
    }
    // Read after the scope has closed, so the regular set-up must not initialise a second time and
    // wipe the text.
    EXPECT_EQ(Shown(*o), "<b>early</b>");
}

TEST_F(TextWidgets, ACountingScoreboardJumpsOnItsFirstFrameThenEasesAndLandsOnTheValue) {
    Platform::GameObject& o = Labelled();
    auto& board = o.AddComponent<FloatBoard>();
    board.value = 10;
    test.Step();
    // Without this jump the board would count up from 0 whenever it appears.
    EXPECT_EQ(board.DisplayedValue(), 10) << "the first frame shows the value at once";
    EXPECT_EQ(Shown(o), "10");

    board.value = 70;
    test.Step(1, 1.0f / 60);
    // The gap is 60 and the share covered is speed × time = 1/60, so the value moves by 1.
    EXPECT_FLOAT_EQ(board.DisplayedValue(), 11) << "a sixtieth of the way at Speed 1";
    test.Step(1, 1.0f / 60);
    // The gap is now 59, so the next step is 59/60: the steps shrink as the value closes in.
    EXPECT_FLOAT_EQ(board.DisplayedValue(), 11 + 59.0f / 60);
    // Each frame leaves 59/60 of the gap, which would never reach 0 by itself. Fifty seconds is
    // enough for the steps to become too small to change the float, at which point the value is
    // set to the target.
    test.Step(3000, 1.0f / 60);
    EXPECT_EQ(board.DisplayedValue(), 70) << "lands exactly, not a hair short";
    EXPECT_EQ(Shown(o), "70");
}

TEST_F(TextWidgets, ACountingScoreboardWithoutInterpolationJumps) {
    Platform::GameObject& o = Labelled();
    auto& board = o.AddComponent<FloatBoard>();
    board.Interpolate = false;
    test.Step();
    // Changed after the first frame, since that frame jumps in any case and would prove nothing
    // about Interpolate.
    board.value = 2.5f;
    test.Step();
    EXPECT_EQ(Shown(o), "2.5");
}

TEST(AnimatedScoreboardFloatTest, ApproachNeverOvershootsAndHoldsWhenNoTimePasses) {
    struct Case {
        float from, to, speed, dt, expected;
    };
    // The share covered is speed × dt, at most 1: for 0 to 10 at speed 4 over 0.5 s it would be 2,
    // so the move stops at 10. A dt of 0 also leaves the value unmoved, so it has to be told apart
    // from a step too small to register; otherwise a pause would make 3 jump to 9.
    const Case cases[] = {
        {0, 10, 1, 0.5f, 5},    {0, 10, 4, 0.5f, 10},  // capped at the whole distance
        {10, 0, 1, 0.25f, 7.5f}, {3, 9, 1, 0, 3},       // a paused frame leaves it
        {9.9999990f, 10, 1, 1.0f / 60, 10},             // too close to move: lands
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(AnimatedScoreboardFloat::Approach(c.from, c.to, c.speed, c.dt), c.expected)
            << c.from << " → " << c.to << " speed " << c.speed << " dt " << c.dt;
    }
}

struct CountdownCase {
    const char* name;
    NumberFormat format;
    float left;
    const char* shown;
};
void PrintTo(const CountdownCase& c, std::ostream* os) { *os << c.name; }

class CountdownDisplay : public TextWidgets, public ::testing::WithParamInterface<CountdownCase> {};

TEST_P(CountdownDisplay, RoundsTheTimeLeft) {
    Platform::GameObject& o = Labelled();
    // The timer is added first so that the display finds it on the same object.
    o.AddComponent<HeldTimer>().left = GetParam().left;
    o.AddComponent<TimerDisplay>().DecimalDisplayFormat = GetParam().format;
    test.Step();
    EXPECT_EQ(Shown(o), GetParam().shown);
}

// Whole rounds up, so 0.01 still shows 1 and 0 appears only when no time is left. The decimal
// formats round to the nearest instead: 2.316 becomes 2.32 and 2.31 becomes 2.3.
INSTANTIATE_TEST_SUITE_P(
    Formats, CountdownDisplay,
    ::testing::Values(CountdownCase{"WholeRoundsUp", NumberFormat::Whole, 2.31f, "3"},
                      CountdownCase{"OneDecimal", NumberFormat::OneDecimal, 2.31f, "2.3"},
                      CountdownCase{"TwoDecimals", NumberFormat::TwoDecimal, 2.316f, "2.32"},
                      CountdownCase{"ThreeDecimalsKeepZeros", NumberFormat::ThreeDecimal, 2.31f, "2.310"},
                      CountdownCase{"NoneIsTheNumber", NumberFormat::None, 2.5f, "2.5"},
                      CountdownCase{"WholeGroupsThousands", NumberFormat::Whole, 1234.2f, "1,235"},
                      CountdownCase{"WholeShowsOneUntilTheEnd", NumberFormat::Whole, 0.01f, "1"}),
    TestSupport::CaseName());

TEST_F(TextWidgets, ACountdownDisplayWithoutACountdownShowsZero) {
    TestSupport::LogCapture log;
    Platform::GameObject& o = Labelled();
    auto& display = o.AddComponent<TimerDisplay>();
    display.DecimalDisplayFormat = NumberFormat::OneDecimal;
    test.Step();
    // With no countdown to ask, the display falls back to 0 and reports the lack once.
    EXPECT_EQ(display.Value(), 0);
    EXPECT_EQ(log.Count(LogLevel::Error, "Timer"), 1u) << log.Dump();
}

TEST_F(TextWidgets, RandomTextPicksEveryEntryAndAnEmptyListShowsNothing) {
    Platform::GameObject& o = Labelled();
    auto& random = o.AddComponent<UIRandomText>();
    EXPECT_EQ(Shown(o), "Level complete!") << "the default message";
    random.Text = {"One", "Two", "Three"};
    // A fixed seed makes the sixty picks the same on every run, so the check that all three
    // entries turn up cannot fail by chance.
    Platform::Random::Show().Seed(7);
    std::set<std::string> seen;
    for (int i = 0; i < 60; ++i) {
        random.SetRandomText();
        seen.insert(Shown(o));
    }
    EXPECT_EQ(seen, (std::set<std::string>{"One", "Two", "Three"}));

    TestSupport::LogCapture log;
    random.Text.clear();
    random.SetRandomText();
    // The earlier entry has to be cleared from the label, and no pick may be attempted, since an
    // empty list has no valid index.
    EXPECT_EQ(Shown(o), "");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u) << log.Dump();
}

TEST_F(TextWidgets, TheVersionLabelFormatsTheVersionOrSaysWhatIsMissing) {
    Platform::GameObject& o = Labelled();
    o.AddComponent<UIVersionNumber>();
    EXPECT_EQ(Shown(o), "v1.0");
    auto& custom = Labelled("Custom").AddComponent<UIVersionNumber>();
    custom.Format = "Build {0}";
    // Set-up has already written the text in the default format, so a new Format shows only after
    // this call.
    custom.UpdateVersion();
    EXPECT_EQ(Shown(custom.GetGameObject()), "Build 1.0");

    TestSupport::LogCapture log;
    test.Scene().CreateObject("Bare").AddComponent<UIVersionNumber>();
    EXPECT_EQ(log.Count(LogLevel::Error, "Could not find an attached Text Component! Did you forget to add one?"), 1u)
        << log.Dump();
}

TEST_F(TextWidgets, TheFrameRateLabelRefreshesAtItsRateAndSkipsFramesOfNoLength) {
    Platform::GameObject& o = test.Scene().CreateObject("Fps");
    // The counter writes straight to the label, so this object gets no text component.
    o.AddComponent<Platform::RichTextLabel>();
    o.AddComponent<UIFramerateCounter>();
    // A frame of length 0 would mean dividing by zero, so it must leave the label alone.
    test.Step(1, 0);
    EXPECT_EQ(Shown(o), "") << "no rate from a frame of no length";
    test.Step(1, 0.02f);
    // 1 / 0.02 s is 50. The first frame with a length is shown without waiting for the refresh
    // time.
    EXPECT_EQ(Shown(o), "FPS: 50.0");
    test.Step(5, 0.04f);  // 0.2 s: not yet time to refresh
    EXPECT_EQ(Shown(o), "FPS: 50.0");
    // By now 0.28 s have passed since the last refresh, and every frame in that time took 0.04 s,
    // which gives 25.
    test.Step(2, 0.04f);
    EXPECT_EQ(Shown(o), "FPS: 25.0");
}

}  // namespace
