// Timer: a countdown value the owner advances by the frame time, which knows the update on
// which it ran out.
#pragma once

#include "framework/core/i_timer.h"

namespace Pellmont {

class Timer : public ITimer {
public:
    Timer() = default;
    /// Time left and length both `time`.
    explicit Timer(float time) : timeLeft(time), length(time) {}
    static Timer Start(float time) { return Timer(time); }

    /// Counts down by the frame time (times `timeScale`); true when no time is left. The call
    /// that reaches zero also sets JustFinished; later ones clear it.
    bool Advance(float timeScale = 1.0f);
    /// Back to the full length, not finished.
    void Reset();

    float TimeLeft() const override { return timeLeft; }
    float TimeLeftScalar() const override { return length == 0 ? 0.0f : timeLeft / length; }
    float Length() const override { return length; }
    bool IsFinished() const override { return timeLeft <= 0; }
    bool JustFinished() const override { return justFinished; }

private:
    float timeLeft = 0;
    float length = 0;
    bool justFinished = false;
};

}  // namespace Pellmont
