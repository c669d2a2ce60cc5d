// Lerp: the animation whose value is the interpolant itself.
#pragma once

#include "framework/presentation/animation_object.h"

namespace Pellmont::Animation {

class Lerp : public Platform::DataAssetOf<Lerp, AnimationObject> {
protected:
    float DoAnimation(float interpolant, float /*scalar*/) const override { return interpolant; }
};

}  // namespace Pellmont::Animation
