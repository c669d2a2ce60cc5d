// TimerObject: a countdown component that runs authored actions when its time is up, started
// on every enable when AutoStart is on.
#pragma once

#include "framework/core/i_timer.h"
#include "framework/core/pm_behaviour.h"
#include "framework/core/timer.h"
#include "platform/scene/action_list.h"

namespace Pellmont {

class TimerObject : public PMBehaviour, public ITimer {
public:
    /// Seconds to count down; 0 finishes at once on every start.
    float Duration = 0;
    bool AutoStart = true;
    Platform::ActionList OnFinished;

    /// Restarts the countdown from Duration; with Duration 0 invokes OnFinished at once and
    /// leaves the timer as it was.
    void StartCountdown();
    /// Ends the countdown without invoking OnFinished.
    void StopCountdown();

    float TimeLeft() const override { return timer.TimeLeft(); }
    float TimeLeftScalar() const override { return timer.TimeLeftScalar(); }
    float Length() const override { return timer.Length(); }
    bool IsFinished() const override { return timer.IsFinished(); }
    bool JustFinished() const override { return timer.JustFinished(); }

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    Timer timer;
};

}  // namespace Pellmont
