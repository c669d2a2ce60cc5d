// Faders: fade the UI group on their object in and out along authored curves. A fade begun
// from a partly faded group skips the part of the curve already covered, so turning a fade
// round mid-way takes only the time back. The framework's fader is quick and starts hidden;
// the game's own one is slow and starts shown.
#pragma once

#include "framework/core/pm_behaviour.h"
#include "platform/math/animation_curve.h"
#include "platform/scene/ref.h"
#include "platform/ui/ui_group.h"

namespace Pellmont::UI {

class GroupFader : public PMBehaviour {
public:
    /// Seconds of a whole fade in; 0 or less shows the curve's end at once.
    float FadeInTime;
    /// Opacity over the fraction of the fade in (flat at both ends: 3f² − 2f³).
    Platform::AnimationCurve FadeInCurve{{0, 0, 0, 0}, {1, 1, 0, 0}};
    float FadeOutTime;
    Platform::AnimationCurve FadeOutCurve{{0, 1, 0, 0}, {1, 0, 0, 0}};
    /// Opacity set when the fader initialises.
    float InitAlpha;

    void FadeIn() { StartFade(1); }
    void FadeOut() { StartFade(-1); }
    /// Below 1 fades out, otherwise in. Initialises the fader first, so a fade asked for by
    /// the code that made it is not reset by its own set-up.
    void StartFade(int direction);
    bool IsFading() const { return fadeDuration > 0; }

protected:
    GroupFader(float fadeInTime, float fadeOutTime, float initAlpha)
        : FadeInTime(fadeInTime), FadeOutTime(fadeOutTime), InitAlpha(initAlpha) {}

    void SafeInitialize() override;
    void OnFrame() override;

private:
    const Platform::AnimationCurve& Curve() const { return fadingIn ? FadeInCurve : FadeOutCurve; }

    Platform::Ref<Platform::UiGroup> uiGroup;
    float fadeStartTime = 0;
    float fadeDuration = 0;
    bool fadingIn = true;
};

/// The framework's fader: half a second in, a quarter out, hidden at first.
class UIFader : public GroupFader {
public:
    UIFader() : GroupFader(0.5f, 0.25f, 0) {}
};

}  // namespace Pellmont::UI

namespace Pellmont {
using UI::UIFader;
}

/// The game's fader: a second and a half each way, shown at first.
class UIFader : public Pellmont::UI::GroupFader {
public:
    UIFader() : GroupFader(1.5f, 1.5f, 1) {}
};
