/*
 * Writes the rate of the latest frame, not an average: a frame of 0.02 s reads as 50. After a
 * refresh, frames are skipped until the clock passes the next due time.
 */
#include "framework/presentation/ui_framerate_counter.h"

#include "framework/presentation/number_text.h"
#include "platform/loop/time.h"

namespace Pellmont::UI {

void UIFramerateCounter::SafeInitialize() {
    PMBehaviour::SafeInitialize();
    text = GetComponent<Platform::RichTextLabel>();
}

void UIFramerateCounter::OnFrame() {
    const float now = Platform::Time::UnscaledSinceStart();
    if (now <= timer) return;
    const float frame = Platform::Time::UnscaledDeltaTime();
    // Leaves before the due time moves, so the next frame tries again.
    if (!(frame > 0)) return;
    FormattedNumberText(number, 1.0f / frame, Format);
    shown.assign("FPS: ");
    shown.append(number);
    if (Platform::RichTextLabel* label = text.Get()) label->SetText(shown);
    timer = now + RefreshRate;
}

}  // namespace Pellmont::UI
