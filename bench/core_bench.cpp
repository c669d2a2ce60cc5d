// The engine core's steady-state costs: dispatching an event, changing state, an idle frame.
// Each reports heap allocations per iteration beside its time.
#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/framework_events.h"
#include "framework/core/state_machine.h"
#include "platform/loop/frame_loop.h"
#include "platform/scene/scene.h"

namespace {

using namespace Pellmont::Events;

struct Counter {
    int hits = 0;
    void On(const PauseEvent&) { ++hits; }
};

// The scope is read at the moment of the call, so call this straight after the timed loop, before
// later code can allocate. kAvgIterations divides the total by the iteration count: 500
// allocations over 1000 iterations show as 0.5.
void ReportAllocations(benchmark::State& state, const Bench::AllocationScope& scope) {
    state.counters["allocs/iter"] =
        benchmark::Counter(double(scope.Count()), benchmark::Counter::kAvgIterations);
}

void BM_DispatchToThreeListeners(benchmark::State& state) {
    // Listeners are registered through static calls, so an earlier benchmark's could still be
    // there; without this clear, more than three might be called.
    EventDispatcher::ClearEvents();
    Counter a, b, c;
    for (Counter* l : {&a, &b, &c}) EventDispatcher::AddListener(EventDelegate<PauseEvent>::Of<&Counter::On>(l));
    // One dispatch before the scope opens keeps any first-use allocation out of the reported
    // figure.
    EventDispatcher::Dispatch(EventCache::Pause);
    Bench::AllocationScope allocations;
    for (auto _ : state) EventDispatcher::Dispatch(EventCache::Pause);
    ReportAllocations(state, allocations);
    benchmark::DoNotOptimize(a.hits);
    // The delegates were made from the addresses of a, b and c, which end with this function, so
    // they are dropped before it returns.
    EventDispatcher::ClearEvents();
}
BENCHMARK(BM_DispatchToThreeListeners);

enum class Phase { A = 0, B = 1 };

class Machine : public Pellmont::SingletonStateMachine<Machine, Phase> {
protected:
    void EnterState(Phase) override {}
    void LeaveState(Phase) override {}
    void UpdateState(Phase) override {}
};

struct StateListener {
    int changes = 0;
    void On(const Machine::StateChangedEvent&) { ++changes; }
};

void BM_StateChangeAfterTheFirst(benchmark::State& state) {
    EventDispatcher::ClearEvents();
    StateListener listener;
    EventDispatcher::AddListener(EventDelegate<Machine::StateChangedEvent>::Of<&StateListener::On>(&listener));
    Platform::Scene scene;
    Machine* m;
    {
        Platform::Scene::ConstructionScope scope(scene);
        m = &scene.CreateObject("Machine").AddComponent<Machine>();
        m->EmitStateChangedEvents = true;
    }
    // This first change goes uncounted and leaves the machine in B. With toA starting true, the
    // loop then goes B to A, A to B and so on, so every iteration asks for a state other than the
    // current one.
    m->SetState(Phase::B);
    bool toA = true;
    Bench::AllocationScope allocations;
    for (auto _ : state) {
        m->SetState(toA ? Phase::A : Phase::B);
        toA = !toA;
    }
    ReportAllocations(state, allocations);
    benchmark::DoNotOptimize(listener.changes);
    EventDispatcher::ClearEvents();
}
BENCHMARK(BM_StateChangeAfterTheFirst);

struct Idle : Platform::Component {
    void OnFrame() override {}
};

void BM_SteadyFrameOfIdleComponents(benchmark::State& state) {
    Platform::Scene scene;
    Platform::FrameLoop loop(scene);
    for (int i = 0; i < state.range(0); ++i) scene.CreateObject("idle").AddComponent<Idle>();
    loop.RunFrames(3, 1.0f / 60.0f);  // first-frame calls and queues settle
    // Building the thousand objects and running the settling frames both happen before this point,
    // so the count covers only the loop's frames.
    Bench::AllocationScope allocations;
    for (auto _ : state) loop.RunFrame(1.0f / 60.0f);
    ReportAllocations(state, allocations);
}
BENCHMARK(BM_SteadyFrameOfIdleComponents)->Arg(1000);

}  // namespace
