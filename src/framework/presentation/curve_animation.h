// CurveAnimation: the animation whose value is an authored keyframed curve at the interpolant.
#pragma once

#include "framework/presentation/animation_object.h"
#include "platform/math/animation_curve.h"

namespace Pellmont::Animation {

class CurveAnimation : public Platform::DataAssetOf<CurveAnimation, AnimationObject> {
public:
    Platform::AnimationCurve Curve;

protected:
    float DoAnimation(float interpolant, float /*scalar*/) const override {
        return Curve.Evaluate(interpolant);
    }
};

}  // namespace Pellmont::Animation
