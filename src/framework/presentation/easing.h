// Easing: the 32 easing curves of (start, end, value), their derivatives with respect to value,
// and lookups from the authored curve number. Single precision throughout.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/scene/enum_names.h"

namespace Pellmont::Animation {

// Stateless: a caller looks up a function by its Ease number and calls it with start, end and
// value. Curves and derivatives share one signature, so both lookups can return the same pointer
// type.
class Easing {
public:
    // Differentiating a power of 2 brings out this factor; the exponential and elastic slopes use
    // it.
    static constexpr float NATURAL_LOG_OF_2 = 0.693147f;

    /// Authored assets store these numbers.
    enum class Ease : int32_t {
        // Each family takes three numbers in a row, in the order in, out, in-out, so the cubic
        // family is 3, 4 and 5. Renumbering would make stored assets select other curves.
        EaseInQuad = 0,
        EaseOutQuad = 1,
        EaseInOutQuad = 2,
        EaseInCubic = 3,
        EaseOutCubic = 4,
        EaseInOutCubic = 5,
        EaseInQuart = 6,
        EaseOutQuart = 7,
        EaseInOutQuart = 8,
        EaseInQuint = 9,
        EaseOutQuint = 10,
        EaseInOutQuint = 11,
        EaseInSine = 12,
        EaseOutSine = 13,
        EaseInOutSine = 14,
        EaseInExpo = 15,
        EaseOutExpo = 16,
        EaseInOutExpo = 17,
        EaseInCirc = 18,
        EaseOutCirc = 19,
        EaseInOutCirc = 20,
        // Linear and Spring have one form each, so the families after them start at 23, 26 and 29.
        Linear = 21,
        Spring = 22,
        EaseInBounce = 23,
        EaseOutBounce = 24,
        EaseInOutBounce = 25,
        EaseInBack = 26,
        EaseOutBack = 27,
        EaseInOutBack = 28,
        EaseInElastic = 29,
        EaseOutElastic = 30,
        EaseInOutElastic = 31,
    };

    using Function = float (*)(float start, float end, float value);

    /// The curve for `ease`, or null for a number outside the enumeration.
    static Function GetEasingFunction(Ease ease);
    /// The curve's derivative for `ease`, or null for a number outside the enumeration.
    static Function GetEasingFunctionDerivative(Ease ease);

    // Curves: start + (end - start) × f(value). Values outside [0, 1] extrapolate, except for
    // Linear and Spring, which clamp them. The exponential curves have no special case at
    // their ends, so they stop just short of them.
    static float EaseInQuad(float start, float end, float value);
    // In each family the out curve is the in curve turned half round: out(v) = 1 - in(1 - v). Here
    // 0.25 gives 1 - 0.75² = 0.4375.
    static float EaseOutQuad(float start, float end, float value);
    // In-out curves play the in form at half height up to 0.5 and the out form after it, so they
    // pass midway between start and end at 0.5. Here 0.25 gives 0.125.
    static float EaseInOutQuad(float start, float end, float value);
    // Higher powers hold back longer: at 0.5 the cubic, quartic and quintic in curves have covered
    // 0.125, 0.0625 and 0.03125 of the span.
    static float EaseInCubic(float start, float end, float value);
    static float EaseOutCubic(float start, float end, float value);
    static float EaseInOutCubic(float start, float end, float value);
    static float EaseInQuart(float start, float end, float value);
    static float EaseOutQuart(float start, float end, float value);
    static float EaseInOutQuart(float start, float end, float value);
    static float EaseInQuint(float start, float end, float value);
    static float EaseOutQuint(float start, float end, float value);
    static float EaseInOutQuint(float start, float end, float value);
    // Outside [0, 1] the sine curves swing back and forth instead of growing.
    static float EaseInSine(float start, float end, float value);
    static float EaseOutSine(float start, float end, float value);
    static float EaseInOutSine(float start, float end, float value);
    static float EaseInExpo(float start, float end, float value);
    static float EaseOutExpo(float start, float end, float value);
    static float EaseInOutExpo(float start, float end, float value);
    // The circular curves need their root to stay real: this one takes values from -1 to 1 and
    // returns NaN beyond.
    static float EaseInCirc(float start, float end, float value);
    static float EaseOutCirc(float start, float end, float value);
    // Real from -0.5 to 1.5, since each half works on twice the value.
    static float EaseInOutCirc(float start, float end, float value);
    // Moves at a constant rate and holds start or end outside the range: from 10 to 20, both 1 and
    // 1.5 give 20.
    static float Linear(float start, float end, float value);
    // Runs past the end and settles back: at 0.5 it is already about 5% of the span beyond it.
    static float Spring(float start, float end, float value);
    // For values in [0, 1] the bounce curves stay between start and end, though they turn back
    // several times on the way.
    static float EaseInBounce(float start, float end, float value);
    static float EaseOutBounce(float start, float end, float value);
    static float EaseInOutBounce(float start, float end, float value);
    // Dips about a tenth of the span before the start, so a quantity that must not leave the
    // start-to-end range needs a limit at the caller.
    static float EaseInBack(float start, float end, float value);
    // Passes the end by about a tenth of the span before coming back to it.
    static float EaseOutBack(float start, float end, float value);
    // Overshoots by about a tenth of the span on both sides, once in each half.
    static float EaseInOutBack(float start, float end, float value);
    // Oscillates around the start with growing swings; values of exactly 0 and 1 return start and
    // end.
    static float EaseInElastic(float start, float end, float value);
    // Begins with its largest swings and dies out around the end.
    static float EaseOutElastic(float start, float end, float value);
    static float EaseInOutElastic(float start, float end, float value);

    // Derivatives with respect to value: (end - start) × f'(value).
    static float EaseInQuadD(float start, float end, float value);
    // Falls from twice the span at 0 to zero at 1, the reverse of EaseInQuadD.
    static float EaseOutQuadD(float start, float end, float value);
    // Rises to twice the span at 0.5 and falls back to zero.
    static float EaseInOutQuadD(float start, float end, float value);
    static float EaseInCubicD(float start, float end, float value);
    static float EaseOutCubicD(float start, float end, float value);
    static float EaseInOutCubicD(float start, float end, float value);
    static float EaseInQuartD(float start, float end, float value);
    static float EaseOutQuartD(float start, float end, float value);
    static float EaseInOutQuartD(float start, float end, float value);
    static float EaseInQuintD(float start, float end, float value);
    static float EaseOutQuintD(float start, float end, float value);
    static float EaseInOutQuintD(float start, float end, float value);
    static float EaseInSineD(float start, float end, float value);
    static float EaseOutSineD(float start, float end, float value);
    static float EaseInOutSineD(float start, float end, float value);
    // Smallest at 0 but not zero there: about 0.0068 of the span per unit.
    static float EaseInExpoD(float start, float end, float value);
    static float EaseOutExpoD(float start, float end, float value);
    static float EaseInOutExpoD(float start, float end, float value);
    // Grows without bound as value nears 1, so a caller that uses the slope as a speed must stay
    // below it.
    static float EaseInCircD(float start, float end, float value);
    // Unbounded at 0 and zero at 1.
    static float EaseOutCircD(float start, float end, float value);
    // Unbounded at 0.5, where the two arcs meet.
    static float EaseInOutCircD(float start, float end, float value);
    /// The slope inside [0, 1]; 0 outside, where the curve is clamped.
    static float LinearD(float start, float end, float value);
    /// The slope inside [0, 1]; 0 outside, where the curve is clamped.
    static float SpringD(float start, float end, float value);
    // Jumps in size and sign wherever two arcs meet, so it is not continuous.
    static float EaseInBounceD(float start, float end, float value);
    static float EaseOutBounceD(float start, float end, float value);
    static float EaseInOutBounceD(float start, float end, float value);
    // Negative at first, while the curve moves away from the end, and about 4.7 times the span at
    // 1.
    static float EaseInBackD(float start, float end, float value);
    static float EaseOutBackD(float start, float end, float value);
    static float EaseInOutBackD(float start, float end, float value);
    // Changes sign with each swing of the wave.
    static float EaseInElasticD(float start, float end, float value);
    static float EaseOutElasticD(float start, float end, float value);
    static float EaseInOutElasticD(float start, float end, float value);
};

}  // namespace Pellmont::Animation

// Specialized at global scope, because Platform lies outside the Pellmont namespace.
template <>
struct Platform::EnumTable<Pellmont::Animation::Easing::Ease> {
    using E = Pellmont::Animation::Easing::Ease;
    // Pairs each of the 32 enumerators with its own spelling. A new curve needs an entry here as
    // well as an enumerator and a case in both lookups.
    static constexpr std::pair<E, std::string_view> entries[] = {
        {E::EaseInQuad, "EaseInQuad"},
        {E::EaseOutQuad, "EaseOutQuad"},
        {E::EaseInOutQuad, "EaseInOutQuad"},
        {E::EaseInCubic, "EaseInCubic"},
        {E::EaseOutCubic, "EaseOutCubic"},
        {E::EaseInOutCubic, "EaseInOutCubic"},
        {E::EaseInQuart, "EaseInQuart"},
        {E::EaseOutQuart, "EaseOutQuart"},
        {E::EaseInOutQuart, "EaseInOutQuart"},
        {E::EaseInQuint, "EaseInQuint"},
        {E::EaseOutQuint, "EaseOutQuint"},
        {E::EaseInOutQuint, "EaseInOutQuint"},
        {E::EaseInSine, "EaseInSine"},
        {E::EaseOutSine, "EaseOutSine"},
        {E::EaseInOutSine, "EaseInOutSine"},
        {E::EaseInExpo, "EaseInExpo"},
        {E::EaseOutExpo, "EaseOutExpo"},
        {E::EaseInOutExpo, "EaseInOutExpo"},
        {E::EaseInCirc, "EaseInCirc"},
        {E::EaseOutCirc, "EaseOutCirc"},
        {E::EaseInOutCirc, "EaseInOutCirc"},
        {E::Linear, "Linear"},
        {E::Spring, "Spring"},
        {E::EaseInBounce, "EaseInBounce"},
        {E::EaseOutBounce, "EaseOutBounce"},
        {E::EaseInOutBounce, "EaseInOutBounce"},
        {E::EaseInBack, "EaseInBack"},
        {E::EaseOutBack, "EaseOutBack"},
        {E::EaseInOutBack, "EaseInOutBack"},
        {E::EaseInElastic, "EaseInElastic"},
        {E::EaseOutElastic, "EaseOutElastic"},
        {E::EaseInOutElastic, "EaseInOutElastic"},
    };
};
