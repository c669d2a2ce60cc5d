/*
 * Reads the countdown on the same object, rounds the time left and hands it to the scoreboard as
 * formatted text. Rounding and text format both follow DecimalDisplayFormat, so they agree.
 */
#include "framework/presentation/timer_display.h"

#include <cmath>

#include "framework/core/math_helper.h"

namespace Pellmont::UI {

float TimerDisplay::Value() const {
    const ITimer* t = timer.Get();
    const float r = t ? t->TimeLeft() : 0.0f;
    switch (DecimalDisplayFormat) {
        // 0.2 seconds left gives 1; 0 appears when no time is left.
        case NumberFormat::Whole: return std::ceil(r);
        case NumberFormat::OneDecimal: return MathHelper::Round(r, 1);
        case NumberFormat::TwoDecimal: return MathHelper::Round(r, 2);
        case NumberFormat::ThreeDecimal: return MathHelper::Round(r, 3);
        case NumberFormat::None: break;
    }
    return r;
}

void TimerDisplay::SafeInitialize() {
    // Found before the base set-up, so a Value call made there already reads the countdown.
    timer = GetComponent<ITimer>();
    LogErrorIfUnset(timer, "Timer");
    Scoreboard<float>::SafeInitialize();
}

void TimerDisplay::GetValueAsString(std::string& out) const {
    FormattedNumberText(out, Value(), GetToStringFormat(DecimalDisplayFormat));
}

}  // namespace Pellmont::UI
