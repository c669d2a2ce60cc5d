// Start-up protocol of behaviours and data assets, loggers and their headers, loop safety.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/logger.h"
#include "framework/core/loop_safety.h"
#include "framework/core/pm_behaviour.h"
#include "framework/core/pm_data_asset.h"
#include "support/log_capture.h"
#include "support/test_scene.h"

namespace Bagwright {
// A stand-in with the real manager's name, so headers read as they will in the game.
class BoardManager : public Pellmont::PMBehaviour {};
}  // namespace Bagwright

namespace {

using Platform::LogLevel;

// Kept outside the probes because the removal calls arrive while their objects are being
// destroyed, when a member could no longer be read. The fixture empties it before each test.
std::vector<std::string> calls;

// Records the order of the start-up hooks. The flag starts as true, so the expectation of false
// also fails if SafeInitialize is never reached.
class Probe : public Pellmont::PMBehaviour {
public:
    bool sawInitializedInside = true;

protected:
    void SafeInitialize() override {
        sawInitializedInside = IsInitialized();
        // Recorded before the base call, so "safe" comes ahead of whatever the base version sets
        // off.
        calls.push_back("safe");
        PMBehaviour::SafeInitialize();
    }
    void AddEventListeners() override { calls.push_back("add"); }
    void RemoveEventListeners() override { calls.push_back("remove"); }
};

// Leaves AddEventListeners alone, so no "add" entry is to be expected from an asset.
class ProbeAsset : public Platform::DataAssetOf<ProbeAsset, Pellmont::PMDataAsset> {
protected:
    void SafeInitialize() override {
        calls.push_back("asset.safe");
        PMDataAsset::SafeInitialize();
    }
    void RemoveEventListeners() override { calls.push_back("asset.remove"); }
};

class BehaviourTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    TestSupport::TestScene test;
};

TEST_F(BehaviourTest, InitialisesOnceAndRegistersListenersAsPartOfIt) {
    Probe& p = test.Scene().CreateObject("p").AddComponent<Probe>();
    EXPECT_FALSE(p.sawInitializedInside) << "the flag is set after SafeInitialize returns";
    EXPECT_TRUE(p.IsInitialized());
    // Turning the component off and on again must neither repeat the initialisation nor register
    // the listeners twice, so the list below still holds one pair.
    p.SetEnabled(false);
    p.SetEnabled(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"safe", "add"}));
    Platform::Destroy(p.GetGameObject());
    // Destroy takes effect during the step, so the removal is checked after it.
    test.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"safe", "add", "remove"}));
}

TEST_F(BehaviourTest, CreatedDisabledInitialisesOnFirstEnable) {
    Platform::GameObject& o = test.Scene().CreateObject("p");
    Probe* p;
    {
        // Start-up is held back until this scope closes. Without it AddComponent would initialise
        // the probe at once, as in the test above, and disabling it would come too late.
        Platform::Scene::ConstructionScope scope(test.Scene());
        p = &o.AddComponent<Probe>();
        p->SetEnabled(false);
    }
    EXPECT_FALSE(p->IsInitialized());
    EXPECT_TRUE(calls.empty());
    p->SetEnabled(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"safe", "add"}));
}

// Listeners that were never added must not be removed, so a component that stayed disabled all its
// life leaves no calls.
TEST_F(BehaviourTest, DestroyingAnUninitialisedComponentRemovesNothing) {
    Platform::GameObject& o = test.Scene().CreateObject("p");
    {
        Platform::Scene::ConstructionScope scope(test.Scene());
        o.AddComponent<Probe>().SetEnabled(false);
    }
    Platform::Destroy(o);
    test.Step();
    EXPECT_TRUE(calls.empty());
}

TEST_F(BehaviourTest, DataAssetInitialisesOnLoadAndAlwaysRemovesOnRelease) {
    // Starts from an empty registry, so the Clear at the end releases just the probe asset.
    Platform::AssetRegistry::Clear();
    Platform::AssetRegistry::Add(std::make_unique<ProbeAsset>());
    // An asset has no enabled state to wait for: adding it to the registry is enough to initialise
    // it.
    EXPECT_EQ(calls, (std::vector<std::string>{"asset.safe"}));
    Platform::AssetRegistry::Clear();
    EXPECT_EQ(calls, (std::vector<std::string>{"asset.safe", "asset.remove"}));
}

TEST(LoggerTest, ObjectHeaderNamesObjectAndType) {
    TestSupport::TestScene test;
    TestSupport::LogCapture log;
    auto& board = test.Scene().CreateObject("Board").AddComponent<Bagwright::BoardManager>();
    Pellmont::ObjectLogger logger(board);
    // The header is itself a format string; the message later takes the place of {0}, as the
    // logged entry below shows.
    EXPECT_EQ(logger.GetFormattedHeader(), "<b>[Board(Bagwright.BoardManager)]</b> {0}");
    board.Log("ready");
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].text, "<b>[Board(Bagwright.BoardManager)]</b> ready");
    EXPECT_EQ(log.Entries()[0].contextName, "Board");
}

TEST(LoggerTest, BracesInNamesAndMessagesAreWrittenLiterally) {
    TestSupport::TestScene test;
    TestSupport::LogCapture log;
    // The name holds text that looks like a placeholder. Unless the header escapes it, {0} in the
    // name would be replaced by the message.
    auto& board = test.Scene().CreateObject("Deck {0} {x}").AddComponent<Bagwright::BoardManager>();
    board.LogWarning("needs {1} and }{");
    // Arguments are inserted as finished text and not scanned again, so the braces of "{deck}"
    // survive.
    board.LogErrorFormat("card {0} of {1}", {3, "{deck}"});
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_EQ(log.Entries()[0].text, "<b>[Deck {0} {x}(Bagwright.BoardManager)]</b> needs {1} and }{");
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Warning);
    EXPECT_EQ(log.Entries()[1].text, "<b>[Deck {0} {x}(Bagwright.BoardManager)]</b> card 3 of {deck}");
}

// A type local to a function has a spelled-out name that differs between compilers, so only the
// start of the header and its end are compared.
TEST(LoggerTest, PlainLoggerHeaderIsTheTypeName) {
    struct Plain {};
    Plain plain;
    Pellmont::Logger logger(plain);
    EXPECT_NE(logger.GetFormattedHeader().find("Plain]</b> {0}"), std::string::npos);
    EXPECT_EQ(logger.GetFormattedHeader().rfind("<b>[", 0), 0u);
}

TEST(LoggerTest, LogErrorIfUnsetReportsMissingAndDestroyedReferences) {
    TestSupport::TestScene test;
    TestSupport::LogCapture log;
    auto& board = test.Scene().CreateObject("Board").AddComponent<Bagwright::BoardManager>();
    Platform::GameObject& target = test.Scene().CreateObject("Target");
    Platform::Ref<Platform::GameObject> ref(target);
    // A live reference must stay silent; the count is checked before the target goes away.
    board.LogErrorIfUnset(ref, "Target");
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    Platform::Destroy(target);
    // Once this step has carried out the destruction, the Ref no longer refers to an object and
    // counts as unset, just like a null pointer.
    test.Step();
    board.LogErrorIfUnset(ref, "Target");
    // The cast gives the null pointer an object type, which a bare nullptr lacks.
    board.LogErrorIfUnset(static_cast<Platform::GameObject*>(nullptr), "Camera");
    ASSERT_EQ(log.Count(LogLevel::Error), 2u) << log.Dump();
    EXPECT_NE(log.Entries()[0].text.find("Required property <b><color=red>Target</color></b> is not set!"),
              std::string::npos);
}

TEST(LoggerTest, WithoutLoggingOneNoticePerRunAndNothingElse) {
    TestSupport::TestScene test;
    TestSupport::LogCapture log;
    // Declared before the board is created, so any logging during its start-up is switched off as
    // well.
    Pellmont::Logger::ScopedSwitch off(false);
    auto& board = test.Scene().CreateObject("Board").AddComponent<Bagwright::BoardManager>();
    // Two thousand calls, half of them errors, must leave one entry. It is a warning about logging
    // itself, so neither the messages nor their levels get through.
    for (int i = 0; i < 1000; ++i) {
        board.Log("hello");
        board.LogErrorFormat("n {0}", {i});
    }
    ASSERT_EQ(log.Entries().size(), 1u) << log.Dump();
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Warning);
    EXPECT_EQ(log.Entries()[0].text,
              "<b>[pellmont core]</b> Logging is disabled. Set PM_LOGGING_ENABLED to enable. (included in dev "
              "build target by default)");
}

TEST(LoopSafetyTest, StopsAtTheLimitAndReportsEachRefusal) {
    TestSupport::TestScene test;
    TestSupport::LogCapture log;
    auto& board = test.Scene().CreateObject("Board").AddComponent<Bagwright::BoardManager>();
    // A limit of 3 allows two passes: the third call is already refused, and so is the one after
    // it. Each refusal logs its own error, hence the count of two.
    Pellmont::LoopSafety guard(3, board.Logger());
    EXPECT_TRUE(guard.Check());
    EXPECT_TRUE(guard.Check());
    EXPECT_FALSE(guard.Check());
    EXPECT_FALSE(guard.Check());
    EXPECT_EQ(log.Count(LogLevel::Error, "Loop safety triggered!"), 2u);

    // The standard guard behaves the same with a limit of 10000, so a loop driven by it runs 9999
    // times before it stops.
    auto standard = Pellmont::LoopSafety::GetSafetyFor(board);
    int allowed = 0;
    while (standard.Check()) ++allowed;
    EXPECT_EQ(allowed, 9999) << "the 10000th call is the first to refuse";
}

}  // namespace
