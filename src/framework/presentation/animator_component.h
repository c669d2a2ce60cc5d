// Animator components: scene components that own animators, wait an optional delay, then
// tick them every frame and apply their results to something on their object. Once the delay
// has run out they apply every frame; what moves is decided by the animators' own playing
// flags. They initialise on first use, so one created disabled can be played at once.
#pragma once

#include "framework/core/pm_behaviour.h"
#include "framework/core/timer.h"
#include "framework/presentation/animator.h"
#include "platform/scene/ref.h"

namespace Pellmont::Animation {

class AnimatorComponent : public PMBehaviour, public virtual IAnimator {
public:
    /// Play from the beginning whenever enabled.
    bool PlayOnEnable = true;
    /// Seconds to wait before the first animated frame after every reset.
    float Delay = 0;

    bool Playing() const override { return playing; }
    void Pause() override { playing = false; }
    void Play(bool restart) override;
    void Stop() override;
    /// The frame hook.
    void Update() override;

protected:
    void SafeInitialize() override;
    void OnEnable() override;
    void OnFrame() override { Update(); }

    /// Restarts the delay and applies the animators' rest values.
    virtual void ResetValues();
    virtual void UpdateAnimator() {}
    virtual void ApplyAnimator() {}

private:
    bool playing = false;
    Timer delayTimer;
};

/// A component owning one animator.
template <class TAnimator>
class AnimatorComponentOf : public AnimatorComponent {
public:
    TAnimator Animator;

    void Play(bool restart) override {
        AnimatorComponent::Play(restart);
        Animator.Play(restart);
    }
    void Stop() override {
        Initialize();
        Animator.Stop();
        AnimatorComponent::Stop();
    }

protected:
    void UpdateAnimator() override { Animator.Update(); }
    void ResetValues() override {
        Animator.Stop();
        AnimatorComponent::ResetValues();
    }
};

/// A component owning one animator that drives a TComponent on its own object.
template <class TComponent, class TAnimator>
class TargetAnimatorComponent : public AnimatorComponentOf<TAnimator> {
protected:
    void SafeInitialize() override {
        component = this->template GetComponent<TComponent>();
        this->LogErrorIfUnset(component, "Component");
        AnimatorComponentOf<TAnimator>::SafeInitialize();
    }

    Platform::Ref<TComponent> component;
};

}  // namespace Pellmont::Animation
