// Composite animators: animate the compositor offsets of their object's position, rotation
// (as Euler angles in degrees) and scale, axis by axis; axes without an animation are left
// alone. The rectangle animator also animates its UI rectangle's size.
#pragma once

#include "framework/presentation/animator_component.h"
#include "framework/presentation/composite_behaviour.h"
#include "platform/ui/ui_rect.h"

namespace Pellmont::Animation {

class CompositeAnimator : public AnimatorComponent {
public:
    Vector3Animator Position;
    Vector3Animator Rotation;
    Vector3Animator Scale;

    void Play(bool restart) override;
    Compositor::Provider* Composite() const { return composite.Get(); }

protected:
    void SafeInitialize() override;
    void UpdateAnimator() override;
    void ApplyAnimator() override;
    void ResetValues() override;

private:
    CompositeLink composite;
};

class TransformAnimator : public CompositeAnimator {};

class RectAnimator : public CompositeAnimator {
public:
    Vector2Animator Size;

    void Play(bool restart) override;

protected:
    void SafeInitialize() override;
    void UpdateAnimator() override;
    void ApplyAnimator() override;
    void ResetValues() override;
    virtual void ApplySize();

private:
    Platform::Ref<Platform::UiRect> target;
};

}  // namespace Pellmont::Animation
