/*
 * Plays a fade from a start time and a duration: OnFrame evaluates the curve at the fraction
 * elapsed, and StartFade picks the curve and both times. A duration of 0 means no fade is running.
 */
#include "framework/presentation/ui_fader.h"

#include "platform/loop/time.h"

namespace Pellmont::UI {

void GroupFader::SafeInitialize() {
    PMBehaviour::SafeInitialize();
    uiGroup = GetComponent<Platform::UiGroup>();
    LogErrorIfUnset(uiGroup, "UI Group");
    if (Platform::UiGroup* g = uiGroup.Get()) g->SetAlpha(InitAlpha);
    fadeStartTime = Platform::Time::SinceStart();
    fadeDuration = 0;
}

void GroupFader::StartFade(int direction) {
    Initialize();
    Platform::UiGroup* group = uiGroup.Get();
    if (!group) return;
    const float a = group->Alpha();
    fadingIn = direction >= 1;
    const float duration = fadingIn ? FadeInTime : FadeOutTime;
    const float covered = fadingIn ? a : 1 - a;
    if (!(duration > 0)) {
        fadeDuration = 0;
        const auto& keys = Curve().Keys();
        // With the default curves the last key lies at 1, giving opacity 1 for a fade in and 0 for
        // a fade out.
        group->SetAlpha(Curve().Evaluate(keys.empty() ? 1.0f : keys.back().Time));
        return;
    }
    fadeDuration = duration;
    // From alpha 0.4, a fade in of 0.5 s is dated 0.2 s back and has 0.3 s left.
    fadeStartTime = Platform::Time::SinceStart() - covered * duration;
}

void GroupFader::OnFrame() {
    if (!(fadeDuration > 0)) return;
    Platform::UiGroup* group = uiGroup.Get();
    if (!group) return;
    group->SetAlpha(Curve().Evaluate((Platform::Time::SinceStart() - fadeStartTime) / fadeDuration));
}

}  // namespace Pellmont::UI
