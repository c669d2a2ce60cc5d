// Shakes: parameter sets merging by override and blend, the three shakes moving their
// compositor provider while their intensity decays, and events starting the shakes whose
// group and id they match, bad patterns included.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "framework/presentation/shake_behaviour.h"
#include "platform/loop/random.h"
#include "support/case_name.h"
#include "support/log_capture.h"
#include "support/test_scene.h"

namespace {

using namespace Pellmont;
using Shake::OverridableBool;
using Shake::OverridableFloat;
using Shake::OverrideMode;

TEST(OverridableParameterTest, MergeOverridesBlendsOrLeaves) {
    struct Case {
        const char* what;
        OverridableFloat own;
        OverridableFloat other;
        float value;
        bool overridden;
    };
    // The constructor takes only the value and the mode, so the amount is set afterwards.
    auto blend = [](float v, float amount) {
        OverridableFloat f(v, OverrideMode::Blend);
        f.BlendAmount = amount;
        return f;
    };
    // Half way from 0.1 to 0.2 is 0.15. An amount of 3 counts as 1, so 0 becomes 1 and not 3. A
    // value that already overrides is not moved by a blend, but still reports itself as
    // overridden.
    const Case cases[] = {
        {"override", {1, OverrideMode::None}, {4, OverrideMode::Override}, 4, true},
        {"blend half way", {0.1f, OverrideMode::None}, blend(0.2f, 0.5f), 0.15f, true},
        {"blend clamps its amount", {0, OverrideMode::None}, blend(1, 3), 1, true},
        {"blend into an overriding own value", {0.1f, OverrideMode::Override}, blend(0.2f, 0.5f), 0.1f, true},
        {"none leaves it", {1, OverrideMode::None}, {4, OverrideMode::None}, 1, false},
    };
    for (const Case& c : cases) {
        // Merge changes the parameter it is called on, so it works on a copy of the table's entry.
        OverridableFloat p = c.own;
        p.Merge(c.other);
        EXPECT_FLOAT_EQ(p.Value, c.value) << c.what;
        EXPECT_EQ(p.IsOverridden, c.overridden) << c.what;
    }
    OverridableBool b(false, OverrideMode::None);
    OverridableBool to(true, OverrideMode::Blend);
    to.BlendAmount = 0.01f;
    b.Merge(to);
    EXPECT_TRUE(b.Value) << "a bool switches for any amount above 0";

    // Read through the base type, the parameter has to check at run time that the kind asked for
    // is the kind it holds. The wrong kind logs an error and gives a zero value instead of
    // reinterpreting the float.
    const Shake::OverridableParameter& any = OverridableFloat(2.5f, OverrideMode::None);
    EXPECT_EQ(any.GetValue<float>(), 2.5f);
    TestSupport::LogCapture log;
    EXPECT_EQ(any.GetValue<glm::vec3>(), glm::vec3(0));
    EXPECT_EQ(log.Count(Platform::LogLevel::Error, "GetValue asked for a kind"), 1u) << log.Dump();
}

TEST(ShakeParametersTest, SetsMergeOnlyWhatBothKindsHave) {
    DirectionalShakeParameters directional;
    directional.Direction.Value = {1, 0, 0};
    ShakeParameters plain;
    // The mode has to be Override for the merge to take the value; with None the receiving set
    // keeps its own.
    plain.Decay = OverridableFloat(0.5f, OverrideMode::Override);
    directional.Merge(plain);
    EXPECT_FLOAT_EQ(directional.Decay.Value, 0.5f);
    EXPECT_EQ(directional.Direction.Value, glm::vec3(1, 0, 0));

    DirectionalShakeParameters other;
    other.Direction = Shake::OverridableVector3({0, 2, 0}, OverrideMode::Override);
    // This form of Merge returns a new set owned by the caller, while the member form above
    // changes the set it is called on.
    std::unique_ptr<ShakeParameters> merged = ShakeParameters::Merge(directional, other);
    auto* asDirectional = dynamic_cast<DirectionalShakeParameters*>(merged.get());
    ASSERT_NE(asDirectional, nullptr) << "the merge keeps the first set's kind";
    EXPECT_EQ(asDirectional->Direction.Value, glm::vec3(0, 2, 0));
    EXPECT_EQ(directional.Direction.Value, glm::vec3(1, 0, 0)) << "the sources are untouched";
}

class ShakeTest : public ::testing::Test {
protected:
    // The dispatcher's listeners are shared by the whole program, so they are cleared before and
    // after each test to keep one test's shakes from hearing another's events. The destructor's
    // body runs before the scene member is destroyed, so the clearing happens while the shakes
    // still exist.
    ShakeTest() { Events::EventDispatcher::ClearEvents(); }
    ~ShakeTest() override { Events::EventDispatcher::ClearEvents(); }

    template <class S>
    S& Make(typename S::ParametersType& params, const char* group = "", const char* id = "") {
        Platform::GameObject& o = test.Scene().CreateObject(id);
        o.AddComponent<CompositeTransform>();
        // The object is inactive while the shake is added and filled in, so that its set-up, on
        // activation below, finds the parameters, group and id in place.
        o.SetActive(false);
        S& s = o.AddComponent<S>();
        // Only a pointer is handed over: the set belongs to the test and has to outlive every step
        // and dispatch that uses the shake.
        s.Parameters = &params;
        s.Group = group;
        s.ID = id;
        o.SetActive(true);
        return s;
    }

    TestSupport::TestScene test;
};

TEST_F(ShakeTest, IntensityDecaysGeometrically) {
    ShakeParameters params;
    ClassicShake& s = Make<ClassicShake>(params);
    s.Shake();
    test.Step(10);
    // The intensity starts at 1 and is multiplied by 0.9 on each of the ten steps, which leaves
    // about 0.349.
    EXPECT_NEAR(s.Intensity(), std::pow(0.9f, 10.0f), 1e-5f);
}

TEST_F(ShakeTest, TheJitterIsAsLongAsTheIntensityScaledAndDrawnFromTheShowStream) {
    ShakeParameters params;
    // Without decay the intensity stays at 2, so one bound on the length holds for all twenty
    // frames.
    params.Decay.Value = 0;
    params.Intensity.Value = 2;
    params.Scale.Value = {1, 0, 1};
    ClassicShake& s = Make<ClassicShake>(params);
    s.Shake();
    const Platform::RandomState game = Platform::Random::Game().State();
    for (int i = 0; i < 20; ++i) {
        test.Step();
        const glm::vec3 offset = s.Composite()->PosOffset();
        EXPECT_EQ(offset.y, 0);
        // Scaling by 1, 0 and 1 can only shorten the jitter, so the intensity is its upper limit.
        // The small margin is for rounding.
        EXPECT_LE(glm::length(offset), 2 + 1e-4f);
    }
    EXPECT_EQ(Platform::Random::Game().State(), game) << "the game's draws are untouched";
}

TEST_F(ShakeTest, TheWobbleFollowsASineAlongItsDirection) {
    DirectionalShakeParameters params;
    params.Decay.Value = 0;
    params.Intensity.Value = 2;
    params.Direction.Value = {1, 0, 0};
    JellyShake& s = Make<JellyShake>(params);
    s.Shake();
    // Four frames of 1/16 s lie behind the fifth draw, so it sees 0.25 s, a quarter of a
    // one-second turn. The sine is then 1, and with intensity 2 along x the offset is 2.
    test.Step(5, 1.0f / 16);  // the last frame drew a quarter turn in
    EXPECT_NEAR(s.Composite()->PosOffset().x, 2, 1e-5f);
    // Four more frames bring the time to 0.5 s, half a turn, where the sine crosses 0.
    test.Step(4, 1.0f / 16);
    EXPECT_NEAR(s.Composite()->PosOffset().x, 0, 1e-5f);
}

TEST_F(ShakeTest, TheLookAheadWobbleTurnsTowardItsPoint) {
    FerrandShake::Params params;
    params.Decay.Value = 0;
    // The z part is there to be ignored by the movement: the offset below has the x part alone.
    params.Direction.Value = {1, 0, 5};
    FerrandShake& s = Make<FerrandShake>(params);
    s.Shake();
    test.Step(5, 1.0f / 16);
    const glm::vec3 offset = s.Composite()->PosOffset();
    EXPECT_NEAR(offset.x, 1, 1e-5f);
    EXPECT_EQ(offset.z, 0) << "the wobble stays in the plane";
    const glm::vec3 forward = s.Composite()->RotationOffset() * glm::vec3(0, 0, 1);
    // From the offset (1, 0, 0), the vector to a point at (0, 0, 3) is (-1, 0, 3).
    const glm::vec3 ahead = glm::normalize(glm::vec3(-1, 0, 3));
    // Both vectors have length 1, so their dot product is 1 only when they point the same way.
    EXPECT_NEAR(glm::dot(forward, ahead), 1, 1e-5f);
}

TEST_F(ShakeTest, AShakeWithoutParametersSaysSo) {
    TestSupport::LogCapture log;
    Platform::GameObject& o = test.Scene().CreateObject("Bare");
    o.AddComponent<CompositeTransform>();
    ClassicShake& s = o.AddComponent<ClassicShake>();
    s.Shake();
    test.Step(3);
    // One message covers set-up, the call to Shake and three frames, so the log is not filled
    // frame by frame.
    EXPECT_EQ(log.Count(Platform::LogLevel::Error, "Parameters"), 1u) << log.Dump();
}

struct MatchCase {
    const char* name;
    const char* group;
    const char* id;
    bool startsUi;     // the shake in group "ui" with id "title"
    bool startsWorld;  // the shake in group "world" with id "box7"
};
// GoogleTest calls this to print a parameter, so a failure shows the case's name instead of raw
// bytes.
void PrintTo(const MatchCase& c, std::ostream* os) { *os << c.name; }

class ShakeEventMatch : public ShakeTest, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(ShakeEventMatch, StartsTheShakesWhoseGroupAndIdMatch) {
    ShakeParameters params;
    ClassicShake& ui = Make<ClassicShake>(params, "ui", "title");
    ClassicShake& world = Make<ClassicShake>(params, "world", "box7");
    ShakeEvent e;
    e.Group = GetParam().group;
    e.ID = GetParam().id;
    // Keeps the error raised by the invalid pattern in the last case inside the test.
    TestSupport::LogCapture log;
    Events::EventDispatcher::Dispatch(e);
    // Dispatch starts matching shakes before it returns, so the intensity can be read without
    // stepping the scene.
    EXPECT_EQ(ui.Intensity() > 0, GetParam().startsUi);
    EXPECT_EQ(world.Intensity() > 0, GetParam().startsWorld);
}

// Both group and id have to match. A pattern may match anywhere in the text: "or" is found inside
// "world" but not in "ui". A lone "*" is handled as a wildcard, since it is not a useful
// expression by itself. "[" cannot be compiled and equals neither group, so it starts nothing.
INSTANTIATE_TEST_SUITE_P(Patterns, ShakeEventMatch,
                         ::testing::Values(MatchCase{"Exact", "ui", "title", true, false},
                                           MatchCase{"WildcardGroup", "*", "box7", false, true},
                                           MatchCase{"WildcardBoth", "*", "*", true, true},
                                           MatchCase{"ExpressionInsideTheText", "or", "box[0-9]", false, true},
                                           MatchCase{"ExpressionOnBoth", "^(ui|world)$", ".", true, true},
                                           MatchCase{"GroupMatchesIdDoesNot", "ui", "box7", false, false},
                                           MatchCase{"BadExpression", "[", "*", false, false}),
                         TestSupport::CaseName());

TEST_F(ShakeTest, ABadPatternIsReportedOnceAndStillMatchesByEquality) {
    ShakeParameters params;
    // This shake's group is the very text of the invalid pattern, so only a plain comparison can
    // match it.
    ClassicShake& odd = Make<ClassicShake>(params, "[", "a");
    ClassicShake& other = Make<ClassicShake>(params, "ui", "a");
    TestSupport::LogCapture log;
    ShakeEvent e;
    e.Group = "[";
    e.ID = "a";
    Events::EventDispatcher::Dispatch(e);
    // The second dispatch shows that a pattern already reported is not reported again.
    Events::EventDispatcher::Dispatch(e);
    EXPECT_GT(odd.Intensity(), 0) << "equal texts match";
    EXPECT_EQ(other.Intensity(), 0);
    EXPECT_EQ(log.Count(Platform::LogLevel::Error, "\"[\" is not a valid regular expression"), 1u) << log.Dump();

    e.Group = "*";
    Events::EventDispatcher::Dispatch(e);
    EXPECT_GT(other.Intensity(), 0) << "the dispatch goes on working";
}

TEST_F(ShakeTest, AnEventsParametersAreMergedIntoTheAuthoredSet) {
    ShakeParameters params;
    ShakeParameters stronger;
    stronger.Intensity = OverridableFloat(5, OverrideMode::Override);
    ClassicShake& s = Make<ClassicShake>(params, "ui", "title");
    // Intensity is set to Override so that the event's 5 replaces the authored 1.
    Events::EventDispatcher::Dispatch(ShakeEvent::Prepare("ui", "title", 1, false, &stronger));
    EXPECT_FLOAT_EQ(s.Intensity(), 5);
    // The event's values must go into a working copy. Written into params, they would make this
    // shake start at 5 as well.
    s.Shake();
    EXPECT_FLOAT_EQ(s.Intensity(), 1) << "a plain shake starts from the authored set again";
}

}  // namespace
