/*
 * Fades a graphic's tint over time. CrossFadeColor records both end points and asks for the frame
 * hook, then OnFrame moves the tint until the duration has passed. A fadeDuration of zero means
 * that no fade is running.
 */
#include "platform/ui/graphic.h"

#include "platform/loop/time.h"

namespace Platform {

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    Color to = useAlpha ? target : target.WithAlpha(tint.a);
    if (duration <= 0) {
        tint = to;
        fadeDuration = 0;
        return;
    }
    fadeFrom = tint;
    fadeTo = to;
    fadeDuration = duration;
    fadeElapsed = 0;
    fadeUnscaled = ignoreTimeScale;
    AskForHook(FrameHook, true);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // During a fade the colour comes from its target, not the half-faded tint, so the colour still
    // arrives where it was heading.
    Color target = fadeDuration > 0 ? fadeTo : tint;
    CrossFadeColor(target.WithAlpha(alpha), duration, ignoreTimeScale, true);
}

void Graphic::OnFrame() {
    // Only a fade needs the frame; most graphics never fade.
    if (fadeDuration <= 0) {
        AskForHook(FrameHook, false);
        return;
    }
    fadeElapsed += fadeUnscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    float t = fadeElapsed / fadeDuration;
    tint = Color::Lerp(fadeFrom, fadeTo, t);
    if (t >= 1) fadeDuration = 0;
}

LayoutSizes Graphic::MeasureLayout(RectAxis) const {
    return {};
}

}  // namespace Platform
