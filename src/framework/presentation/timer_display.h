// TimerDisplay: a scoreboard over the countdown on the same object, showing the time left
// rounded to the chosen format (whole seconds round up, so "1" shows until the end).
#pragma once

#include "framework/core/i_timer.h"
#include "framework/presentation/scoreboard.h"
#include "platform/scene/ref.h"

namespace Pellmont::UI {

class TimerDisplay : public Scoreboard<float> {
public:
    NumberFormat DecimalDisplayFormat = NumberFormat::None;

    /// The time left in the display's rounding; 0 without a countdown.
    float Value() const override;

protected:
    void SafeInitialize() override;
    void GetValueAsString(std::string& out) const override;

private:
    Platform::Ref<ITimer> timer;
};

}  // namespace Pellmont::UI
