// IAnimation: something that advances an interpolant by its speed and maps it to a value.
#pragma once

namespace Pellmont::Animation {

class IAnimation {
public:
    virtual ~IAnimation() = default;
    /// Interpolant units per second.
    virtual float Speed() const = 0;
    virtual void SetSpeed(float value) = 0;
    virtual bool Loop() const = 0;
    virtual void SetLoop(bool value) = 0;
    /// Advances `interpolant` by `deltaTime` and returns the animation's value there. The
    /// caller keeps the interpolant and the last result (`scalar`) between calls.
    virtual float Animate(float& interpolant, float scalar, float deltaTime) = 0;
};

}  // namespace Pellmont::Animation
