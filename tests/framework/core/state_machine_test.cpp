// Singletons claiming their instance and state machines changing state, with the exact order
// of leave, announcement and enter, nested changes included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/state_machine.h"
#include "support/log_capture.h"
#include "support/test_scene.h"

namespace Flow {
enum class Phase { Idle = 0, Story = 1, Placement = 2, Over = 3 };
}

// These names appear in the recorded calls and in the warnings, and they are what SetState accepts
// as text.
template <>
struct Platform::EnumTable<Flow::Phase> {
    using E = Flow::Phase;
    static constexpr std::pair<E, std::string_view> entries[] = {
        {E::Idle, "Idle"}, {E::Story, "Story"}, {E::Placement, "Placement"}, {E::Over, "Over"}};
};

namespace {

using Flow::Phase;
using Platform::LogLevel;
using Calls = std::vector<std::string>;
using namespace Pellmont::Events;

// The machine's hooks and the watchers all append here, which puts hooks and events into one
// sequence. SetUp empties it because it outlives each test.
Calls calls;
std::string Name(Phase p) { return Platform::EnumName(p); }

class Machine : public Pellmont::SingletonStateMachine<Machine, Phase> {
public:
    // Set in the constructor so that it is already on when start-up enters the zero state, which
    // is why that entry is announced too.
    Machine() { EmitStateChangedEvents = true; }
    // Equal values switch the redirect off. With the defaults, entering Over does not ask for Over
    // again, so no repeat warning is caused.
    Phase redirectFrom = Phase::Over;  // entering this state moves on at once
    Phase redirectTo = Phase::Over;
    bool safeInitializeRan = false;
    int updates = 0;

protected:
    void SafeInitialize() override {
        // The flag is raised before the base class does its work, so a false value shows that
        // start-up did not get this far.
        safeInitializeRan = true;
        SingletonStateMachine::SafeInitialize();
    }
    void AddEventListeners() override { calls.push_back("listeners"); }
    void EnterState(Phase s) override {
        calls.push_back("enter " + Name(s));
        // SetState is called from inside a state's own entry, so the whole inner change finishes
        // before the next line runs. That line then reads the states as the inner change left
        // them.
        if (s == redirectFrom && redirectFrom != redirectTo) SetState(redirectTo);
        calls.push_back("after enter " + Name(s) + " sees " + Name(State()) + "/" + Name(LastState()));
    }
    void LeaveState(Phase s) override { calls.push_back("leave " + Name(s)); }
    void UpdateState(Phase) override { ++updates; }
};

struct EventWatcher {
    // Addresses are stored instead of copies so that a test can tell whether two announcements
    // used the same event object.
    std::vector<const Machine::StateChangedEvent*> seen;
    void On(const Machine::StateChangedEvent& e) {
        seen.push_back(&e);
        calls.push_back("event " + Name(e.State) + "/" + Name(e.LastState));
    }
    EventDelegate<Machine::StateChangedEvent> Delegate() {
        // The delegate is bound to this very object, which must not move or go away while it is
        // registered.
        return EventDelegate<Machine::StateChangedEvent>::Of<&EventWatcher::On>(this);
    }
};

struct InitWatcher {
    void On(const InitializedEvent&) { calls.push_back("initialized event"); }
};

class StateMachineTest : public ::testing::Test {
protected:
    void SetUp() override {
        calls.clear();
        EventDispatcher::ClearEvents();
        // The listeners are in place before any machine is made, because start-up itself sends
        // events that the tests expect to see.
        EventDispatcher::AddListener(watcher.Delegate());
        EventDispatcher::AddListener(EventDelegate<InitializedEvent>::Of<&InitWatcher::On>(&initWatcher));
    }
    // Members are destroyed in reverse order, so the watchers go before the scene does. Dropping
    // the delegates here keeps scene teardown from calling into them.
    void TearDown() override { EventDispatcher::ClearEvents(); }
    Machine& Make(const char* name = "GameManager") { return test.Scene().CreateObject(name).AddComponent<Machine>(); }

    // Declared first and so destroyed last, which leaves the capture in place while the scene is
    // torn down.
    TestSupport::LogCapture log;
    TestSupport::TestScene test;
    EventWatcher watcher;
    InitWatcher initWatcher;
};

TEST_F(StateMachineTest, StartUpEntersTheZeroStateBeforeListenersAndInitializedEvent) {
    Machine& m = Make();
    EXPECT_EQ(Machine::Instance(), &m);
    // The first entry has nothing to leave, so there is no leave call and the event gives Idle as
    // both the new and the last state. Listeners are added after the state is entered, and the
    // initialized event closes the sequence.
    EXPECT_EQ(calls, (Calls{"event Idle/Idle", "enter Idle", "after enter Idle sees Idle/Idle", "listeners",
                            "initialized event"}));
    EXPECT_TRUE(m.IsInitialized());
}

TEST_F(StateMachineTest, NestedChangeRunsCompletelyInsideTheOuterEnter) {
    Machine& m = Make();
    m.redirectFrom = Phase::Story;
    m.redirectTo = Phase::Placement;
    calls.clear();
    m.SetState(Phase::Story);
    // The inner change to Placement starts after the outer announcement and ends before the outer
    // entry resumes. The last call therefore has Story as its argument but finds State() at
    // Placement, so code following a nested SetState must read the state afresh.
    EXPECT_EQ(calls, (Calls{"leave Idle", "event Story/Idle", "enter Story", "leave Story", "event Placement/Story",
                            "enter Placement", "after enter Placement sees Placement/Story",
                            "after enter Story sees Placement/Story"}));
    EXPECT_EQ(m.State(), Phase::Placement);
    EXPECT_EQ(m.LastState(), Phase::Story);
}

TEST_F(StateMachineTest, OnlyAnExplicitSecondInitializeWarns) {
    Machine& m = Make();
    // Turning the component off and on again must not count as a second start-up, so the warning
    // is expected only from the direct Initialize call below.
    m.SetEnabled(false);
    m.SetEnabled(true);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Initialize called, but this object is already initialized!"), 0u)
        << "creation and enabling are one start-up";
    m.Initialize();
    EXPECT_EQ(log.Count(LogLevel::Warning, "Initialize called, but this object is already initialized!"), 1u);
}

TEST_F(StateMachineTest, SameStateIsIgnoredWithOneWarning) {
    Machine& m = Make();
    m.SetState(Phase::Story);
    calls.clear();
    // Emptied so that the single entry checked below can come from nothing but the repeated
    // change.
    log.Clear();
    m.SetState(Phase::Story);
    EXPECT_TRUE(calls.empty());
    // A refused change must leave the history alone; recording it would have replaced Idle with
    // Story here.
    EXPECT_EQ(m.LastState(), Phase::Idle);
    ASSERT_EQ(log.Entries().size(), 1u) << log.Dump();
    EXPECT_EQ(log.Entries()[0].text, "[SingletonStateMachine] Attempt to set state to current state: Story. Ignoring...");
    EXPECT_EQ(log.Entries()[0].contextName, "GameManager");
}

TEST_F(StateMachineTest, SameStateWarningIsWrittenEvenWithLoggingOff) {
    Machine& m = Make();
    Pellmont::Logger::ScopedSwitch off(false);
    log.Clear();
    // Idle is already current straight after start-up, so asking for it is a repeat without any
    // earlier change.
    m.SetState(Phase::Idle);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Attempt to set state to current state: Idle"), 1u) << log.Dump();
}

TEST_F(StateMachineTest, AnnouncementsReuseOneEventObject) {
    Machine& m = Make();
    m.SetState(Phase::Story);
    m.SetState(Phase::Over);
    // Three announcements arrive: the entry into Idle at start-up, then Story, then Over. The
    // first and third share one address, so a listener that wants to keep the values must copy
    // them during the call.
    ASSERT_EQ(watcher.seen.size(), 3u);
    EXPECT_EQ(watcher.seen[0], watcher.seen[2]);
    EXPECT_EQ(watcher.seen[0]->Sender, &m);
}

TEST_F(StateMachineTest, WithoutEmitTheChangeRunsButNothingIsDispatched) {
    Platform::GameObject& o = test.Scene().CreateObject("quiet");
    Machine* m;
    {
        // The scope holds start-up back until it closes. Added outside it, the machine would enter
        // Idle at once with the constructor's setting and announce it before the flag could be
        // cleared.
        Platform::Scene::ConstructionScope scope(test.Scene());
        m = &o.AddComponent<Machine>();
        m->EmitStateChangedEvents = false;
    }
    m->SetState(Phase::Story);
    EXPECT_TRUE(watcher.seen.empty());
    EXPECT_EQ(m->State(), Phase::Story);
}

TEST_F(StateMachineTest, SetStateByName) {
    Machine& m = Make();
    m.SetState(std::string_view("Story"));
    EXPECT_EQ(m.State(), Phase::Story);
    // An unknown name throws before anything changes, so the machine is still in Story afterwards.
    EXPECT_THROW(m.SetState(std::string_view("Nowhere")), std::invalid_argument);
    EXPECT_EQ(m.State(), Phase::Story);
}

TEST_F(StateMachineTest, UpdatesTheCurrentStateEveryFrame) {
    Machine& m = Make();
    // Frames of zero length still update the state, once each. A total of exactly 3 also shows
    // that start-up runs no update of its own.
    test.Step(3, 0);
    EXPECT_EQ(m.updates, 3);
}

TEST_F(StateMachineTest, ADuplicateRemovesItsObjectAndLeavesTheInstance) {
    Machine& first = Make("first");
    Machine& second = Make("second");
    // The duplicate is marked at creation but not removed until the frame ends, so its reference
    // can still be inspected here.
    EXPECT_TRUE(second.IsDestroyed());
    // It is turned away before SafeInitialize, so it enters no state and adds no listeners.
    EXPECT_FALSE(second.safeInitializeRan);
    EXPECT_FALSE(second.Enabled());
    EXPECT_EQ(Machine::Instance(), &first);
    EXPECT_EQ(log.Count(LogLevel::Warning,
                        "There's already an instance of this singleton in the scene. Destroying self..."),
              1u)
        << log.Dump();
    calls.clear();
    second.SetState(Phase::Over);
    EXPECT_TRUE(calls.empty()) << "a doomed duplicate ignores state changes";
    // The plain references would dangle after the step. A Ref tests false once its target is gone,
    // which makes the removal checkable.
    Platform::Ref<Machine> secondRef(second);
    Platform::Ref<Platform::GameObject> secondObject(second.GetGameObject());
    test.Step(1, 0);
    EXPECT_FALSE(secondRef) << "the framework's default removes only the duplicate component";
    EXPECT_TRUE(secondObject);
    EXPECT_TRUE(first.GetGameObject().IsKeptAcrossLoads()) << "and keeps the instance across scenes";
    EXPECT_EQ(Machine::Instance(), &first);
    Platform::Destroy(first.GetGameObject());
    test.Step(1, 0);
    // Destroying the holder must give up the claim, or the next machine created would be treated
    // as a duplicate.
    EXPECT_EQ(Machine::Instance(), nullptr);
}

// The game's managers belong to their scene, and a duplicate removes its whole object.
class SceneManager : public Pellmont::SingletonMB<SceneManager> {
protected:
    // The two arguments replace the defaults seen in the previous test: the instance is not kept
    // across loads, and a duplicate takes its whole object with it instead of just the component.
    void SetInstance() override { SingletonMB::SetInstance(false, true); }
};

TEST_F(StateMachineTest, SceneBoundSingletonDuplicateRemovesItsWholeObject) {
    auto& first = test.Scene().CreateObject("a").AddComponent<SceneManager>();
    auto& second = test.Scene().CreateObject("b").AddComponent<SceneManager>();
    Platform::Ref<Platform::GameObject> secondObject(second.GetGameObject());
    test.Step(1, 0);
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(SceneManager::Instance(), &first);
    EXPECT_FALSE(first.GetGameObject().IsKeptAcrossLoads());
    Platform::Destroy(first.GetGameObject());
    test.Step(1, 0);
    EXPECT_EQ(SceneManager::Instance(), nullptr);
}

// The plain-object machine announces only in its two-parameter form and has no entry object.
enum class Light { Off = 0, On = 1 };

// This machine belongs to no scene object, so nothing starts it up and the test must call
// Initialize itself. The constructor argument turns the announcements on.
struct Lamp : Pellmont::StateMachine<Lamp, Light> {
    Lamp() : StateMachine(true) {}
    // Light has no name table, so states are recorded as numbers: 0 is Off and 1 is On.
    void EnterState(Light s) override { calls.push_back("enter " + std::to_string(int(s))); }
    void LeaveState(Light s) override { calls.push_back("leave " + std::to_string(int(s))); }
};

struct LampWatcher {
    void On(const Lamp::StateChangedEvent& e) { calls.push_back("event " + std::to_string(int(e.State))); }
};

TEST_F(StateMachineTest, PlainMachineAnnouncesBeforeEnteringAndWarnsWithoutContext) {
    LampWatcher w;
    EventDispatcher::AddListener(EventDelegate<Lamp::StateChangedEvent>::Of<&LampWatcher::On>(&w));
    Lamp lamp;
    lamp.Initialize();
    lamp.SetState(Light::On);
    EXPECT_EQ(calls, (Calls{"event 0", "enter 0", "leave 0", "event 1", "enter 1"}));
    log.Clear();
    lamp.SetState(Light::On);
    ASSERT_EQ(log.Entries().size(), 1u);
    // The text falls back to the bare number for the same reason, and the context name is empty
    // because there is no object to name.
    EXPECT_EQ(log.Entries()[0].text, "[StateMachineBehaviour] Attempt to set state to current state: 1. Ignoring...");
    EXPECT_EQ(log.Entries()[0].contextName, "");
}

}  // namespace
