/*
 * Each tick advances the axis animators, then merges their results over the provider's current
 * offsets and writes them back. The rectangle variant runs the same steps and adds its size.
 * Targets are looked up before the base initialisation, because that already resets and applies.
 */
#include "framework/presentation/composite_animator.h"

#include "framework/presentation/rect_extensions.h"
#include "platform/scene/transform.h"

namespace Pellmont::Animation {

void CompositeAnimator::Play(bool restart) {
    // The base goes first: on a restart it calls ResetValues, which stops the three animators and
    // would undo a Play made earlier.
    AnimatorComponent::Play(restart);
    Position.Play(restart);
    Rotation.Play(restart);
    Scale.Play(restart);
}

void CompositeAnimator::SafeInitialize() {
    composite.Connect(*this);
    AnimatorComponent::SafeInitialize();
}

void CompositeAnimator::UpdateAnimator() {
    Position.Update();
    Rotation.Update();
    Scale.Update();
}

void CompositeAnimator::ApplyAnimator() {
    Compositor::Provider* p = composite.Get();
    if (!p) return;
    p->SetPosOffset(Position.MergeResult(p->PosOffset()));
    // The current rotation is turned into Euler angles so that single axes can be replaced, then
    // turned back.
    p->SetRotationOffset(
        Platform::Transform::FromEuler(Rotation.MergeResult(Platform::Transform::ToEuler(p->RotationOffset()))));
    p->SetLocalScaleOffset(Scale.MergeResult(p->LocalScaleOffset()));
}

void CompositeAnimator::ResetValues() {
    Position.Stop();
    Rotation.Stop();
    Scale.Stop();
    // The base applies at once, but a stopped Vector3Animator holds no numbers, so the merge keeps
    // the current offsets rather than writing from-values.
    AnimatorComponent::ResetValues();
}

void RectAnimator::Play(bool restart) {
    CompositeAnimator::Play(restart);
    Size.Play(restart);
}

void RectAnimator::SafeInitialize() {
    target = GetComponent<Platform::UiRect>();
    LogErrorIfUnset(target, "Target");
    CompositeAnimator::SafeInitialize();
}

void RectAnimator::UpdateAnimator() {
    CompositeAnimator::UpdateAnimator();
    Size.Update();
}

void RectAnimator::ApplyAnimator() {
    CompositeAnimator::ApplyAnimator();
    ApplySize();
}

void RectAnimator::ResetValues() {
    CompositeAnimator::ResetValues();
    Size.Stop();
}

void RectAnimator::ApplySize() {
    Platform::UiRect* rect = target.Get();
    if (!rect) return;
    const glm::vec2 current = RectExtensions::GetSize(*rect);
    const glm::vec2 merged = Size.MergeResult(current);
    const glm::vec2 d = merged - current;
    // The squared length is compared, so changes shorter than 0.00001 are skipped and an unchanged
    // size is not written every frame.
    if (glm::dot(d, d) >= 1e-10f) RectExtensions::SetSize(*rect, merged);
}

}  // namespace Pellmont::Animation
