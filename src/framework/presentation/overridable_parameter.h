// Overridable parameters: a shake parameter that, when merged into another set, replaces the
// other's value, blends with it, or leaves it.
#pragma once

#include <algorithm>
#include <type_traits>

#include <glm/glm.hpp>

namespace Pellmont::Shake {

enum class OverrideMode : int { None = 0, Override = 1, Blend = 2 };

template <class T>
class OverridableParameterOf;

namespace Detail {
void ReportWrongKind();
}

class OverridableParameter {
public:
    Shake::OverrideMode OverrideMode = Shake::OverrideMode::None;
    float BlendAmount = 0;
    /// Set by merging: whether the last merged parameter asked to override or blend.
    bool IsOverridden = false;

    virtual ~OverridableParameter() = default;

    /// The value as a T; asking a parameter of another kind is reported and gives T's zero.
    template <class T>
    T GetValue() const {
        if (auto* typed = dynamic_cast<const OverridableParameterOf<T>*>(this)) return typed->Value;
        Detail::ReportWrongKind();
        return T{};
    }

    /// Takes the other's value when it is of the same kind.
    virtual void SetValue(const OverridableParameter& parameter) = 0;
    /// Mode, blend amount, overridden flag and value.
    void Copy(const OverridableParameter& parameter) {
        OverrideMode = parameter.OverrideMode;
        BlendAmount = parameter.BlendAmount;
        IsOverridden = parameter.IsOverridden;
        SetValue(parameter);
    }
};

template <class T>
class OverridableParameterOf : public OverridableParameter {
public:
    T Value{};

    OverridableParameterOf() = default;
    OverridableParameterOf(T value, Shake::OverrideMode overrideState) : Value(value) { OverrideMode = overrideState; }

    /// Numbers and vectors interpolate with `t` clamped to [0, 1]; other kinds switch to `to`
    /// for any t above 0.
    static T Blend(T from, T to, float t) {
        if constexpr (std::is_same_v<T, bool>) {
            return t > 0 ? to : from;
        } else {
            const float c = std::clamp(t, 0.0f, 1.0f);
            return from + (to - from) * c;
        }
    }

    void SetValue(const OverridableParameter& parameter) override {
        if (auto* same = dynamic_cast<const OverridableParameterOf*>(&parameter)) Value = same->Value;
    }

    void Merge(const OverridableParameterOf& other) {
        if (other.OverrideMode == Shake::OverrideMode::Override) {
            Value = other.Value;
        } else if (other.OverrideMode == Shake::OverrideMode::Blend && OverrideMode != Shake::OverrideMode::Override) {
            Value = Blend(Value, other.Value, other.BlendAmount);
        }
        IsOverridden = other.OverrideMode != Shake::OverrideMode::None;
    }
};

using OverridableFloat = OverridableParameterOf<float>;
using OverridableVector2 = OverridableParameterOf<glm::vec2>;
using OverridableVector3 = OverridableParameterOf<glm::vec3>;
using OverridableBool = OverridableParameterOf<bool>;

}  // namespace Pellmont::Shake
