/*
 * Runs a tiny scene for a given number of frames and prints what its state machine did. The flow
 * enters Running on its first frame, a routine started there moves it to Done after a quarter of a
 * second, and a listener outside the scene counts the changes announced. The totals are copied out
 * before the scene is destroyed and printed last.
 */
#include "app/bagwright/engine_demo.h"

#include <string>

#include "framework/core/event_dispatcher.h"
#include "framework/core/state_machine.h"
#include "platform/frame_loop.h"
#include "platform/scene.h"

namespace App {
namespace {

enum class DemoPhase { Boot = 0, Running = 1, Done = 2 };

}  // namespace
}  // namespace App

// A specialisation has to stand in a namespace that encloses Platform, so App is closed above and
// reopened below. It must also come before DemoFlow, which asks for the names.
template <>
struct Platform::EnumTable<App::DemoPhase> {
    using E = App::DemoPhase;
    static constexpr std::pair<E, std::string_view> entries[] = {
        {E::Boot, "Boot"}, {E::Running, "Running"}, {E::Done, "Done"}};
};

namespace App {
namespace {

class DemoFlow : public Pellmont::SingletonStateMachine<DemoFlow, DemoPhase> {
public:
    // Set only after the component has been added, so it may be null and is tested before each
    // write.
    std::ostream* out = nullptr;
    int framesInRunning = 0;

protected:
    void SetInstance() override { SingletonMB::SetInstance(false, true); }
    void OnFirstFrame() override { SetState(DemoPhase::Running); }
    void EnterState(DemoPhase s) override {
        if (out) *out << "  state: " << Platform::EnumName(s) << "\n";
        if (s == DemoPhase::Running) StartRoutine(Finish());
    }
    void LeaveState(DemoPhase) override {}
    void UpdateState(DemoPhase s) override {
        if (s == DemoPhase::Running) ++framesInRunning;
    }

private:
    Platform::Routine Finish() {
        // At the demo's 60 frames a second this wait is about 15 frames (0.25 x 60), so a shorter
        // run ends with "still running".
        co_await Platform::Seconds{0.25f};
        SetState(DemoPhase::Done);
    }
};

struct ChangeCounter {
    int changes = 0;
    void On(const DemoFlow::StateChangedEvent&) { ++changes; }
};

}  // namespace

int RunEngineDemo(int frames, std::ostream& out) {
    out << "Bagwright: the game's screens are not built yet, so this runs the engine core's headless\n"
           "demo scene (frame loop, components, a state machine, events, routines) for "
        << frames << " frames and exits.\n";
    ChangeCounter counter;
    auto listener = Pellmont::Events::EventDelegate<DemoFlow::StateChangedEvent>::Of<&ChangeCounter::On>(&counter);
    // The listener points at the local counter, so it has to be removed before the function
    // returns. It is added before the scene exists, so that no early change is missed.
    Pellmont::Events::EventDispatcher::AddListener(listener);
    int framesInRunning = 0;
    bool finished = false;
    {
        Platform::Scene scene;
        Platform::FrameLoop loop(scene);
        scene.Register("Demo", [&out](Platform::Scene& s) {
            auto& flow = s.CreateObject("Flow").AddComponent<DemoFlow>();
            flow.EmitStateChangedEvents = true;
            flow.out = &out;
        });
        scene.LoadNow("Demo");
        // A fixed step makes the result depend on the frame count and not on the machine's speed.
        for (int i = 0; i < frames; ++i) loop.RunFrame(1.0f / 60.0f);
        if (DemoFlow* flow = DemoFlow::Instance()) {
            framesInRunning = flow->framesInRunning;
            finished = flow->State() == DemoPhase::Done;
        }
    }
    Pellmont::Events::EventDispatcher::RemoveListener(listener);
    out << "  " << counter.changes << " state changes announced, " << framesInRunning
        << " frames in Running, " << (finished ? "finished" : "still running") << ".\n";
    // A demo that is still running is not a failure, so the code is 0 either way.
    return 0;
}

}  // namespace App
