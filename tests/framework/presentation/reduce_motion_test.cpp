// Reduce motion: what the first start takes from the system, a bad stored value refused by
// name, a run's flag over the setting, the setting across a restart, and shakes kept still.
#include "framework/presentation/reduce_motion.h"

#include <gtest/gtest.h>

#include <optional>

#include "framework/presentation/shake_behaviour.h"
#include "platform/storage/preferences.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "support/test_scene.h"

namespace {

using Pellmont::Animation::ReduceMotion;
using Platform::Preferences;

// Checks how three sources settle whether motion is reduced: the system's wish passed to Start,
// the stored preference and a flag for the run. A valid stored value beats the system, and the
// flag beats the stored value until Set is called. The state is static, so the fixture puts it
// back before and after a test through Reset. The last test carries the answer over to shake
// components stepped in a small scene.
class ReduceMotionTest : public ::testing::Test {
protected:
    ReduceMotionTest() { Reset(); }
    ~ReduceMotionTest() override { Reset(); }
    // The order matters. The run's flag goes first, then Start settles the setting on "off", which
    // also stores a 0. Opening the memory store again discards that 0, so a test begins with
    // nothing stored, as on a first start.
    static void Reset() {
        Preferences::OpenInMemory();
        ReduceMotion::ForRun(std::nullopt);
        ReduceMotion::Start(false);
        Preferences::OpenInMemory();
    }
    // -1 is not a valid setting, so it marks a missing value and also one stored as a number with
    // a fraction or a text.
    static int Stored() { return Preferences::GetInt(ReduceMotion::Stored.Key, -1); }
};

// A missing value takes the system's answer and stores it as 0 or 1. A bad one also follows the
// system but is kept: a stored 7 with the system asking gives "on", an error, and still 7.
TEST_F(ReduceMotionTest, TheFirstStartTakesTheSystemsAskAndABadValueIsRefusedByName) {
    enum class Kind { None, Int, Float, Text };
    struct Case {
        const char* name;
        Kind kind;
        int value;
        bool systemAsks;
        bool on;
        int storedAfter;  // -1: not an integer
        bool refused;
    };
    const Case cases[] = {
        {"first start, the system asks", Kind::None, 0, true, true, 1, false},
        {"first start, the system does not", Kind::None, 0, false, false, 0, false},
        {"set off, the system asks", Kind::Int, 0, true, false, 0, false},
        {"set on, the system does not", Kind::Int, 1, false, true, 1, false},
        {"an integer out of range", Kind::Int, 7, true, true, 7, true},
        {"a number", Kind::Float, 1, false, false, -1, true},
        {"a text", Kind::Text, 1, false, false, -1, true},
    };
    for (const Case& c : cases) {
        Reset();
        const std::string& key = ReduceMotion::Stored.Key;
        // The value has to be in place before Start, which reads it.
        if (c.kind == Kind::Int) Preferences::SetInt(key, c.value);
        if (c.kind == Kind::Float) Preferences::SetFloat(key, float(c.value));
        if (c.kind == Kind::Text) Preferences::SetString(key, "yes");
        // Capturing begins after the reset and the stored value, so the count covers what Start
        // reports.
        TestSupport::LogCapture log;
        ReduceMotion::Start(c.systemAsks);
        EXPECT_EQ(ReduceMotion::On(), c.on) << c.name;
        EXPECT_EQ(Stored(), c.storedAfter) << c.name << ": a refused value is left for the player to see";
        EXPECT_EQ(log.Count(Platform::LogLevel::Error), c.refused ? 1u : 0u) << c.name << "\n" << log.Dump();
        if (c.refused) {
            EXPECT_TRUE(log.Contains("\"reduce_motion\": expected 0 (off) or 1 (on)")) << c.name << "\n" << log.Dump();
        }
    }
}

// Stored is 0 and the flag says on, so On is true while the 0 stays. Set(false) ends the flag's
// say, which is why On turns false here without the flag being taken back.
TEST_F(ReduceMotionTest, ARunsFlagOutweighsTheSettingUntilThePlayerChooses) {
    ReduceMotion::Start(false);
    ReduceMotion::ForRun(true);
    EXPECT_TRUE(ReduceMotion::On());
    EXPECT_EQ(Stored(), 0) << "the flag is for the run alone";
    ReduceMotion::Set(false);
    EXPECT_FALSE(ReduceMotion::On()) << "the player's choice in Settings counts from then on";
    EXPECT_EQ(Stored(), 0);
    ReduceMotion::ForRun(false);
    // Writes the preference directly, without going through Set, so the flag set a line earlier
    // still decides.
    Preferences::SetInt(ReduceMotion::Stored.Key, 1);
    EXPECT_FALSE(ReduceMotion::On());
}

TEST_F(ReduceMotionTest, TheSettingSurvivesARestartAndTheSystemNoLongerDecides) {
    TestSupport::TempDir dir;
    Preferences::Open(dir.Path());
    ReduceMotion::Start(false);
    ReduceMotion::Set(true);
    // Moves the preferences off the folder, so that opening it again has to read back what was
    // saved, as a restart does.
    Preferences::OpenInMemory();
    Preferences::Open(dir.Path());
    ReduceMotion::Start(false);
    EXPECT_TRUE(ReduceMotion::On());
    ReduceMotion::Set(false);
    Preferences::Open(dir.Path());
    // The system's wish is turned round as well: a stored "off" holds against a system that asks
    // for less motion, as the stored "on" held before.
    ReduceMotion::Start(true);
    EXPECT_FALSE(ReduceMotion::On());
}

TEST_F(ReduceMotionTest, ShakesStandStillAlsoOnesUnderWay) {
    TestSupport::TestScene test;
    Pellmont::ShakeParameters plain;
    plain.Decay.Value = 0;
    Pellmont::DirectionalShakeParameters directional;
    directional.Decay.Value = 0;
    directional.Direction.Value = {1, 0, 0};
    // Sets the parameters and hands the component back, for two types of shake and two types of
    // parameters.
    auto make = [&](auto& shake, auto& params) {
        shake.Parameters = &params;
        return &shake;
    };
    Platform::GameObject& a = test.Scene().CreateObject("classic");
    a.AddComponent<Pellmont::CompositeTransform>();
    // The object is off while the shake is added and given its parameters, so the component does
    // not become active without them.
    a.SetActive(false);
    Pellmont::ShakeBehaviour* classic = make(a.AddComponent<Pellmont::ClassicShake>(), plain);
    a.SetActive(true);
    Platform::GameObject& b = test.Scene().CreateObject("jelly");
    b.AddComponent<Pellmont::CompositeTransform>();
    b.SetActive(false);
    Pellmont::ShakeBehaviour* jelly = make(b.AddComponent<Pellmont::JellyShake>(), directional);
    b.SetActive(true);
    for (Pellmont::ShakeBehaviour* s : {classic, jelly}) s->Shake();
    test.Step(3);
    // Without this check the zero offsets below would also pass for a shake that had not moved at
    // all.
    ASSERT_GT(glm::length(classic->Composite()->PosOffset()), 0) << "a shake moves with motion on";
    ReduceMotion::ForRun(true);
    // One step has to be enough to bring a running shake back to zero.
    test.Step();
    for (Pellmont::ShakeBehaviour* s : {classic, jelly}) {
        EXPECT_EQ(s->Composite()->PosOffset(), glm::vec3(0)) << s->GetGameObject().GetName();
        // Starts a shake while motion is reduced; after five more steps it must not have moved its
        // object.
        s->Shake();
    }
    test.Step(5);
    for (Pellmont::ShakeBehaviour* s : {classic, jelly})
        EXPECT_EQ(s->Composite()->PosOffset(), glm::vec3(0)) << s->GetGameObject().GetName() << ", started after";
}

}  // namespace
