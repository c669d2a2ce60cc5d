#include "framework/presentation/animator_component.h"

namespace Pellmont::Animation {

void AnimatorComponent::Play(bool restart) {
    Initialize();
    if (restart) ResetValues();
    playing = true;
}

void AnimatorComponent::Stop() {
    Initialize();
    playing = false;
    ResetValues();
}

void AnimatorComponent::Update() {
    Initialize();
    if ((playing && delayTimer.IsFinished()) || delayTimer.Advance()) {
        UpdateAnimator();
        ApplyAnimator();
    }
}

void AnimatorComponent::SafeInitialize() {
    ResetValues();
    PMBehaviour::SafeInitialize();
}

// The base enabling step is not run, so initialise here: a component created disabled would
// otherwise reach its first Play without its target.
void AnimatorComponent::OnEnable() {
    Initialize();
    if (PlayOnEnable && !playing) Play(true);
}

void AnimatorComponent::ResetValues() {
    delayTimer = Timer(Delay);
    ApplyAnimator();
}

}  // namespace Pellmont::Animation
