// AnimationObject: the authored animation asset. It moves an interpolant on by its speed,
// looping or clamping, and its kind maps the interpolant to a value.
#pragma once

#include "framework/presentation/i_animation.h"
#include "platform/scene/data_asset.h"

namespace Pellmont::Animation {

class AnimationObject : public Platform::DataAsset, public IAnimation {
public:
    float Speed() const override { return speed; }
    void SetSpeed(float value) override { speed = value; }
    bool Loop() const override { return loop; }
    void SetLoop(bool value) override { loop = value; }

    /// UpdateInterpolant, then the kind's value at the new interpolant.
    float Animate(float& interpolant, float scalar, float deltaTime) override;
    /// Adds Speed × deltaTime; then clamps to [0, 1], or with Loop wraps once (a step longer
    /// than 1 leaves it outside until later steps bring it back).
    virtual void UpdateInterpolant(float& interpolant, float deltaTime);
    /// Adds -1 when the interpolant is at least 1, +1 when it is below 0; once.
    static void WrapInterpolant(float& interpolant);

protected:
    /// The kind's value at `interpolant`; `scalar` is the last value returned.
    virtual float DoAnimation(float interpolant, float scalar) const = 0;

private:
    float speed = 1;
    bool loop = true;
};

}  // namespace Pellmont::Animation
