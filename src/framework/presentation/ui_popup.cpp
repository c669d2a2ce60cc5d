#include "framework/presentation/ui_popup.h"

#include "framework/presentation/reduce_motion.h"
#include "platform/loop/time.h"
#include "platform/scene/transform.h"

namespace Pellmont::UI {

void UIPopup::StartAnimation() {
    SetState(AnimationState::Visible);
    OnAnimStarted.Invoke();
}

void UIPopup::SafeInitialize() {
    uiGroup = GetComponent<Platform::UiGroup>();
    canvas = GetComponent<Platform::Canvas>();
    LogErrorIfUnset(InScaleAnim, "In Scale Anim");
    LogErrorIfUnset(InOpacityAnim, "In Opacity Anim");
    LogErrorIfUnset(OutScaleAnim, "Out Scale Anim");
    LogErrorIfUnset(OutOpacityAnim, "Out Opacity Anim");
    // Runs last, so a state entered during the base set-up already finds the canvas.
    StateMachineBehaviour::SafeInitialize();
}

void UIPopup::EnterState(AnimationState state) {
    opacityT = 0;
    scaleT = 0;
    if (state == AnimationState::Hidden) {
        if (Platform::Canvas* c = canvas.Get()) c->SetEnabled(false);
    } else if (state == AnimationState::Visible) {
        timer = Timer(Duration);
    }
}

void UIPopup::LeaveState(AnimationState state) {
    // The canvas is switched on when Hidden is left; a restart from Out finds it still on.
    if (state != AnimationState::Hidden) return;
    if (Platform::Canvas* c = canvas.Get()) c->SetEnabled(true);
}

void UIPopup::UpdateState(AnimationState state) {
    const float dt = Platform::Time::DeltaTime();
    // Tests the state passed in, so a change to Out made here starts animating on the next update.
    if (state == AnimationState::Visible) UpdateVisible(dt);
    if (state == AnimationState::Out) UpdateOut(dt);
}

void UIPopup::UpdateVisible(float dt) {
    Platform::UiGroup* group = uiGroup.Get();
    if (Animation::AnimationObject* a = InOpacityAnim.Get(); a && group) group->SetAlpha(a->Animate(opacityT, 1, dt));
    if (Animation::AnimationObject* a = InScaleAnim.Get()) SetScale(a->Animate(scaleT, 1, dt));
    // The time counts from entering Visible, so the in-animations run within Duration and are cut
    // off if they take longer.
    if (timer.Advance()) SetState(AnimationState::Out);
}

void UIPopup::UpdateOut(float dt) {
    // The fade has ended when its curve reached its end (or wrapped round, for a looping
    // one), whatever value the curve ends on: a curve ending short of 0 must not keep the
    // pop-up going away for ever.
    bool ended = true;
    // Without this animation `ended` stays true, and the pop-up hides on its first Out update.
    if (Animation::AnimationObject* a = OutOpacityAnim.Get()) {
        const float before = opacityT;
        const float opacity = 1 - a->Animate(opacityT, 1, dt);
        if (Platform::UiGroup* group = uiGroup.Get()) group->SetAlpha(opacity);
        // Progress going from 0.95 to 0.05 means a loop wrapped round. The speed test keeps an
        // animation that runs backwards from counting as wrapped.
        ended = opacity <= 0 || opacityT >= 1 || (a->Speed() > 0 && opacityT < before);
    }
    if (Animation::AnimationObject* a = OutScaleAnim.Get()) SetScale(1 - a->Animate(scaleT, 1, dt));
    if (!ended) return;
    // Hidden comes before the signal, so a listener may call StartAnimation at once without its
    // new state being overwritten.
    SetState(AnimationState::Hidden);
    OnAnimFinished.Invoke();
}

// Without motion the pop-up only fades, at its full size.
void UIPopup::SetScale(float scale) { GetTransform().SetLocalScale(glm::vec3(Animation::ReduceMotion::On() ? 1.0f : scale)); }

}  // namespace Pellmont::UI
