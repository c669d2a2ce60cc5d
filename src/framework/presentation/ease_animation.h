// EaseAnimation: the animation whose value is one of the easing curves from 0 to 1.
#pragma once

#include "framework/presentation/animation_object.h"
#include "framework/presentation/easing.h"

namespace Pellmont::Animation {

class EaseAnimation : public Platform::DataAssetOf<EaseAnimation, AnimationObject> {
public:
    Easing::Ease Ease = Easing::Ease::EaseInQuad;

protected:
    /// The chosen curve at the interpolant; a number outside the enumeration keeps `scalar`,
    /// so whatever it drives stays where it is.
    float DoAnimation(float interpolant, float scalar) const override;
};

}  // namespace Pellmont::Animation
