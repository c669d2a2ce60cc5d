/*
 * Copies the animator's current result to the UI group's opacity, doing nothing on NaN or without
 * a group.
 */
#include "framework/presentation/group_alpha_animator.h"

#include <cmath>

namespace Pellmont::Animation {

void GroupAlphaAnimator::ApplyAnimator() {
    const float alpha = Animator.Result();
    if (std::isnan(alpha)) return;
    if (Platform::UiGroup* g = component.Get()) g->SetAlpha(alpha);
}

}  // namespace Pellmont::Animation
