/*
 * Raises the tap signal from the touch-down hook; enabling again restarts the delay but does not
 * clear firstTap.
 */
#include "framework/input/do_on_tap.h"

#include "platform/loop/time.h"

namespace Pellmont {

void DoOnTap::OnEnable() {
    InputBehaviour::OnEnable();
    enableTime = Platform::Time::SinceStart();
}

void DoOnTap::OnTouchDown(Touch touch) {
    InputBehaviour::OnTouchDown(touch);
    if (!Enabled() || Platform::Time::SinceStart() - enableTime < ActivateDelay) return;
    if (firstTap && !AllowMultipleTaps) return;
    OnTap.Invoke();
    firstTap = true;
}

}  // namespace Pellmont
