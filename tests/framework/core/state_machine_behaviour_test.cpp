// A state machine on an ordinary scene component: its set-up enters the zero state, changes
// leave and enter in order and may be announced, repeats are refused with a warning, and the
// frame hook runs the current state's update.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/state_machine.h"
#include "support/log_capture.h"
#include "support/test_scene.h"

namespace Lamp {
enum class Mode { Off = 0, Dim = 1, Bright = 2 };
}

// The table supplies the names for EnumName and for SetState by string. The specialisation has to
// be declared before any use that would instantiate the general template.
template <>
struct Platform::EnumTable<Lamp::Mode> {
    using E = Lamp::Mode;
    static constexpr std::pair<E, std::string_view> entries[] = {{E::Off, "Off"}, {E::Dim, "Dim"}, {E::Bright, "Bright"}};
};

namespace {

using Lamp::Mode;
using namespace Pellmont::Events;

// All three hooks write to one list, so the test can check their order relative to each other and
// not just how often each ran.
class LampMachine : public Pellmont::StateMachineBehaviour<LampMachine, Mode> {
public:
    std::vector<std::string> calls;

protected:
    void EnterState(Mode m) override { calls.push_back("enter " + Platform::EnumName(m)); }
    void LeaveState(Mode m) override { calls.push_back("leave " + Platform::EnumName(m)); }
    void UpdateState(Mode m) override { calls.push_back("update " + Platform::EnumName(m)); }
};

struct Watcher {
    std::vector<std::pair<Mode, Mode>> seen;
    void On(const LampMachine::StateChangedEvent& e) { seen.emplace_back(e.State, e.LastState); }
};

TEST(StateMachineBehaviourTest, EntersTheZeroStateThenLeavesAndEntersInOrder) {
    EventDispatcher::ClearEvents();
    Watcher watcher;
    EventDispatcher::AddListener(EventDelegate<LampMachine::StateChangedEvent>::Of<&Watcher::On>(&watcher));
    TestSupport::TestScene test;
    auto& lamp = test.Scene().CreateObject("Lamp").AddComponent<LampMachine>();
    // AddComponent has already entered Off by now, so that entry goes unannounced and the
    // watcher's first record is the change to Bright.
    lamp.EmitStateChangedEvents = true;
    EXPECT_EQ(lamp.calls, (std::vector<std::string>{"enter Off"})) << "no leave on set-up";

    lamp.calls.clear();
    lamp.SetState(Mode::Bright);
    // Both changes happen before the step, so Bright is entered and left without an update, and
    // the one frame updates Dim.
    lamp.SetState("Dim");
    test.Step();
    EXPECT_EQ(lamp.calls,
              (std::vector<std::string>{"leave Off", "enter Bright", "leave Bright", "enter Dim", "update Dim"}));
    EXPECT_EQ(lamp.LastState(), Mode::Bright);
    // Each pair holds the new state first and the state just left second.
    EXPECT_EQ(watcher.seen, (std::vector<std::pair<Mode, Mode>>{{Mode::Bright, Mode::Off}, {Mode::Dim, Mode::Bright}}));

    TestSupport::LogCapture log;
    lamp.SetState(Mode::Dim);
    EXPECT_EQ(log.Count(Platform::LogLevel::Warning,
                        "[StateMachineBehaviour] Attempt to set state to current state: Dim. Ignoring..."),
              1u)
        << log.Dump();
    // A refused repeat must not be announced either, so the count stays at the two real changes.
    EXPECT_EQ(watcher.seen.size(), 2u);
    EventDispatcher::ClearEvents();
}

}  // namespace
