// Counting scoreboards: the label approaches the value over a few frames instead of jumping,
// except on the first frame, when it shows the value at once.
#pragma once

#include "framework/presentation/scoreboard.h"

namespace Pellmont::UI {

template <class T>
class AnimatedScoreboard : public Scoreboard<T> {
public:
    /// Count toward the value instead of jumping.
    bool Interpolate = true;
    /// Rate handed to GetAnimatedValue.
    float Speed = 1;

protected:
    virtual T GetAnimatedValue(T from, T to, float speed) const = 0;

    void OnFirstFrame() override {
        const bool interpolate = Interpolate;
        Interpolate = false;
        this->Refresh();
        Interpolate = interpolate;
    }
    void UpdateDisplayValue() override {
        if (!Interpolate) {
            Scoreboard<T>::UpdateDisplayValue();
        } else {
            this->displayedValue = GetAnimatedValue(this->displayedValue, this->Value(), Speed);
        }
    }
};

/// Eases out toward the value without overshooting; lands on it once a step no longer moves.
class AnimatedScoreboardFloat : public AnimatedScoreboard<float> {
public:
    /// from + (to − from) × min(1, frame time × speed), or `to` when that leaves `from` where
    /// it was although time passed (a float approach would otherwise stop a hair short).
    static float Approach(float from, float to, float speed, float deltaTime);

protected:
    float GetAnimatedValue(float from, float to, float speed) const override;
};

}  // namespace Pellmont::UI
