// ITimer: what any countdown answers, whether a plain Timer value or a TimerObject component.
#pragma once

namespace Pellmont {

class ITimer {
public:
    virtual ~ITimer() = default;
    /// Seconds left, never below 0.
    virtual float TimeLeft() const = 0;
    /// TimeLeft over Length; 0 for a timer of no length.
    virtual float TimeLeftScalar() const = 0;
    virtual float Length() const = 0;
    virtual bool IsFinished() const = 0;
    /// True only after the update that used the time up.
    virtual bool JustFinished() const = 0;
};

}  // namespace Pellmont
