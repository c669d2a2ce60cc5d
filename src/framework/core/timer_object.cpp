// The countdown component's start, stop and frame step.
#include "framework/core/timer_object.h"

namespace Pellmont {

void TimerObject::OnEnable() {
    PMBehaviour::OnEnable();
    if (AutoStart) StartCountdown();
}

void TimerObject::StartCountdown() {
    if (Duration == 0) {
        OnFinished.Invoke();
        return;
    }
    timer = Timer::Start(Duration);
}

void TimerObject::StopCountdown() {
    timer = Timer(0);
}

void TimerObject::OnFrame() {
    // A finished timer keeps its JustFinished until it is started again.
    if (timer.IsFinished()) return;
    if (timer.Advance()) OnFinished.Invoke();
}

}  // namespace Pellmont
