// Counting a Timer down by the frame time.
#include "framework/core/timer.h"

#include <algorithm>

#include "platform/loop/time.h"

namespace Pellmont {

bool Timer::Advance(float timeScale) {
    justFinished = false;
    if (timeLeft <= 0) return true;
    timeLeft = std::max(0.0f, timeLeft - Platform::Time::DeltaTime() * timeScale);
    justFinished = timeLeft <= 0;
    return justFinished;
}

void Timer::Reset() {
    timeLeft = length;
    justFinished = false;
}

}  // namespace Pellmont
