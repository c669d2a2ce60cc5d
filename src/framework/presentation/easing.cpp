// The easing curves and their slopes, written as start + change × shape(value).
#include "framework/presentation/easing.h"

#include <algorithm>
#include <cmath>

namespace Pellmont::Animation {
namespace {

constexpr float Pi = 3.1415927f;
constexpr float TwoPi = 6.2831855f;
constexpr float HalfPi = Pi / 2.0f;
// Sets the overshoot of the back curves: t² × ((Back + 1) × t - Back) is lowest near t = 0.42, at
// about -0.1, a tenth of the span.
constexpr float Back = 1.70158f;
// The in-out form halves its shape, which would halve the overshoot too. With this larger constant
// the dip is about -0.2 before halving and -0.1 after.
constexpr float BackInOut = Back * 1.525f;  // 2.5949095
constexpr float ElasticPeriod = 0.3f;
// A quarter of the period makes the phase -π/2 and the sine -1 at x = 0. EaseInElastic negates
// that to arrive at 1 and EaseOutElastic adds 1 to leave from 0, so both depend on this ratio.
constexpr float ElasticShift = ElasticPeriod / 4.0f;  // 0.075
constexpr float Ln2 = Easing::NATURAL_LOG_OF_2;

// Each curve is start + change × f(t); the shapes below are f and its slope f'.

float Cube(float x) {
    return x * x * x;
}
// An even power drops the sign of x, so the out curves built on it subtract the result from 1,
// while those built on odd powers add it.
float Fourth(float x) {
    return x * x * x * x;
}
float Fifth(float x) {
    return x * x * x * x * x;
}

float OutBounce(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    // Half this arc's width is 0.125 / 2.75, which adds 0.015625 at the edge, so 0.984375 brings
    // it to 1 at t = 1.
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float OutBounceSlope(float t) {
    if (t < 1.0f / 2.75f) return 2.0f * 7.5625f * t;
    if (t < 2.0f / 2.75f) return 2.0f * 7.5625f * (t - 1.5f / 2.75f);
    if (t < 2.5f / 2.75f) return 2.0f * 7.5625f * (t - 2.25f / 2.75f);
    return 2.0f * 7.5625f * (t - 2.625f / 2.75f);
}

// The elastic wave at x = t - 1 (in) or t (out): its phase and the slope of the phase.
float ElasticPhase(float x) {
    return ((x - ElasticShift) * TwoPi) / ElasticPeriod;
}
// The phase is linear in x, so its slope is constant: about 20.94 radians per unit.
constexpr float ElasticPhaseSlope = TwoPi / ElasticPeriod;

// d/dx of 2^(k x) × sin(phase(x)).
float DecayingWaveSlope(float k, float x) {
    const float envelope = std::exp2(k * x);
    const float phase = ElasticPhase(x);
    // Product rule: the envelope's slope is k × ln 2 × envelope, so the envelope factors out of
    // both terms. At x = 0 with k = 10 the sine is -1 and the cosine about 0, which leaves about
    // -6.93.
    return envelope * (k * Ln2 * std::sin(phase) + ElasticPhaseSlope * std::cos(phase));
}

float Clamp01(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}

// Needs c within [0, 1], since pow gives NaN for a negative base with a fractional exponent. 0 and
// 1 map to themselves, because the sine term vanishes at both. At c = 0.5 the result is (0.721 ×
// 0.218 + 0.5) × 1.6, about 1.05, already past the end.
float SpringShape(float c) {
    return (std::sin(c * Pi * (0.2f + 2.5f * c * c * c)) * std::pow(1.0f - c, 2.2f) + c) *
           (1.0f + 1.2f * (1.0f - c));
}

// Differentiates SpringShape term by term, so a constant changed in one function must change in
// the other.
float SpringSlope(float c) {
    // The angle is multiplied out here: c × 2.5c³ becomes 2.5c⁴, whose slope is 10c³.
    const float angle = Pi * (0.2f * c + 2.5f * c * c * c * c);
    const float angleSlope = Pi * (0.2f + 10.0f * c * c * c);
    const float decay = std::pow(1.0f - c, 2.2f);
    const float decaySlope = -2.2f * std::pow(1.0f - c, 1.2f);
    const float inner = std::sin(angle) * decay + c;
    const float innerSlope =
        std::cos(angle) * angleSlope * decay + std::sin(angle) * decaySlope + 1.0f;
    const float outer = 1.0f + 1.2f * (1.0f - c);
    // -1.2 is the slope of `outer`. At c = 1 the other three values are all 1 and the slope is
    // -0.2: the curve settles onto its end from beyond it.
    return innerSlope * outer - 1.2f * inner;
}

// `end` may be below `start`, and f is not limited here, which lets the overshooting curves
// through: 10 to 20 with f = -0.1 gives 9.
float Shaped(float start, float end, float f) {
    return start + (end - start) * f;
}

}  // namespace

// ---- Curves ------------------------------------------------------------------------------

float Easing::EaseInQuad(float s, float e, float t) {
    return Shaped(s, e, t * t);
}
float Easing::EaseOutQuad(float s, float e, float t) {
    // The same as 1 - (1 - t)², so t = 0.5 gives 0.75.
    return Shaped(s, e, -t * (t - 2.0f));
}
float Easing::EaseInOutQuad(float s, float e, float t) {
    const float u = 2.0f * t;
    if (u < 1.0f) return Shaped(s, e, 0.5f * u * u);
    // At u = 1 the product is 0 and the shape 0.5, where the first branch also arrives. At t =
    // 0.75, u = 1.5 and the shape is 0.875.
    return Shaped(s, e, -0.5f * ((u - 1.0f) * (u - 3.0f) - 1.0f));
}

float Easing::EaseInCubic(float s, float e, float t) {
    return Shaped(s, e, Cube(t));
}
float Easing::EaseOutCubic(float s, float e, float t) {
    // t - 1 runs from -1 to 0 and so does its cube; adding 1 lifts that to 0 to 1.
    return Shaped(s, e, Cube(t - 1.0f) + 1.0f);
}
float Easing::EaseInOutCubic(float s, float e, float t) {
    const float u = 2.0f * t;
    if (u < 1.0f) return Shaped(s, e, 0.5f * Cube(u));
    // On this half u - 2 runs from -1 to 0, so adding 2 and halving covers 0.5 to 1: t = 0.75
    // gives (-0.125 + 2) / 2 = 0.9375.
    return Shaped(s, e, 0.5f * (Cube(u - 2.0f) + 2.0f));
}

float Easing::EaseInQuart(float s, float e, float t) {
    return Shaped(s, e, Fourth(t));
}
float Easing::EaseOutQuart(float s, float e, float t) {
    // The fourth power falls from 1 to 0 here, so it is negated to rise: t = 0.5 gives 1 - 0.0625
    // = 0.9375.
    return Shaped(s, e, -(Fourth(t - 1.0f) - 1.0f));
}
float Easing::EaseInOutQuart(float s, float e, float t) {
    const float u = 2.0f * t;
    if (u < 1.0f) return Shaped(s, e, 0.5f * Fourth(u));
    // Again the even power needs the negation: t = 0.75 gives -0.5 × (0.0625 - 2) = 0.96875.
    return Shaped(s, e, -0.5f * (Fourth(u - 2.0f) - 2.0f));
}

float Easing::EaseInQuint(float s, float e, float t) {
    return Shaped(s, e, Fifth(t));
}
float Easing::EaseOutQuint(float s, float e, float t) {
    return Shaped(s, e, Fifth(t - 1.0f) + 1.0f);
}
float Easing::EaseInOutQuint(float s, float e, float t) {
    const float u = 2.0f * t;
    if (u < 1.0f) return Shaped(s, e, 0.5f * Fifth(u));
    // The odd power keeps the sign of u - 2, so it is added, as in the cubic curve.
    return Shaped(s, e, 0.5f * (Fifth(u - 2.0f) + 2.0f));
}

float Easing::EaseInSine(float s, float e, float t) {
    // A quarter of a cosine wave: t = 0.5 gives 1 - 0.7071, about 0.293.
    return Shaped(s, e, 1.0f - std::cos(t * HalfPi));
}
float Easing::EaseOutSine(float s, float e, float t) {
    return Shaped(s, e, std::sin(t * HalfPi));
}
float Easing::EaseInOutSine(float s, float e, float t) {
    // Half a cosine wave already eases at both ends, so no split at the midpoint is needed.
    return Shaped(s, e, -0.5f * (std::cos(Pi * t) - 1.0f));
}

float Easing::EaseInExpo(float s, float e, float t) {
    // t = 0 gives 2^-10, about 0.00098, while t = 1 gives exactly 1.
    return Shaped(s, e, std::exp2(10.0f * (t - 1.0f)));
}
float Easing::EaseOutExpo(float s, float e, float t) {
    // Exact at t = 0 and short at t = 1: going from 0 to 1000 ends near 999.02.
    return Shaped(s, e, 1.0f - std::exp2(-10.0f * t));
}
float Easing::EaseInOutExpo(float s, float e, float t) {
    const float u = 2.0f * t;
    if (u < 1.0f) return Shaped(s, e, 0.5f * std::exp2(10.0f * (u - 1.0f)));
    // Both halves give 0.5 at u = 1; the ends miss by about 0.0005.
    return Shaped(s, e, 0.5f * (2.0f - std::exp2(-10.0f * (u - 1.0f))));
}

float Easing::EaseInCirc(float s, float e, float t) {
    // The root is real only for t within [-1, 1], and beyond that the result is NaN. t = 0.6 gives
    // 1 - 0.8 = 0.2.
    return Shaped(s, e, -(std::sqrt(1.0f - t * t) - 1.0f));
}
float Easing::EaseOutCirc(float s, float e, float t) {
    // Shifts the quarter circle so that the root runs from 0 to 1; it is real for t from 0 to 2.
    const float v = t - 1.0f;
    return Shaped(s, e, std::sqrt(1.0f - v * v));
}
float Easing::EaseInOutCirc(float s, float e, float t) {
    const float u = 2.0f * t;
    if (u < 1.0f) return Shaped(s, e, -0.5f * (std::sqrt(1.0f - u * u) - 1.0f));
    // Moves the second half, u from 1 to 2, onto -1 to 0, where the root climbs from 0 to 1 and
    // the shape from 0.5 to 1.
    const float w = u - 2.0f;
    return Shaped(s, e, 0.5f * (std::sqrt(1.0f - w * w) + 1.0f));
}

float Easing::Linear(float s, float e, float t) {
    return Shaped(s, e, Clamp01(t));
}
float Easing::Spring(float s, float e, float t) {
    // The clamp keeps SpringShape's pow away from a negative base.
    return Shaped(s, e, SpringShape(Clamp01(t)));
}

float Easing::EaseInBounce(float s, float e, float t) {
    // The out curve read backwards and turned over: t = 0.5 gives 1 - 0.765625 = 0.234375.
    return Shaped(s, e, 1.0f - OutBounce(1.0f - t));
}
float Easing::EaseOutBounce(float s, float e, float t) {
    return Shaped(s, e, OutBounce(t));
}
float Easing::EaseInOutBounce(float s, float e, float t) {
    // Each half squeezes a whole bounce into half the time and height. They join at 0.5 because
    // OutBounce(0) is 0.
    if (t < 0.5f) return Shaped(s, e, 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t)));
    return Shaped(s, e, 0.5f * OutBounce(2.0f * t - 1.0f) + 0.5f);
}

float Easing::EaseInBack(float s, float e, float t) {
    // Negative until t is about 0.63, so the value first moves away from the end: t = 0.5 gives
    // about -0.088.
    return Shaped(s, e, t * t * ((Back + 1.0f) * t - Back));
}
float Easing::EaseOutBack(float s, float e, float t) {
    const float v = t - 1.0f;
    // The mirror image passes the end before returning: t = 0.5 gives about 1.088.
    return Shaped(s, e, v * v * ((Back + 1.0f) * v + Back) + 1.0f);
}
float Easing::EaseInOutBack(float s, float e, float t) {
    const float u = 2.0f * t;
    if (u < 1.0f) return Shaped(s, e, 0.5f * (u * u * ((BackInOut + 1.0f) * u - BackInOut)));
    const float w = u - 2.0f;
    return Shaped(s, e, 0.5f * (w * w * ((BackInOut + 1.0f) * w + BackInOut) + 2.0f));
}

float Easing::EaseInElastic(float s, float e, float t) {
    // The wave alone would give about -0.0005 here, so the start is returned directly.
    if (t == 0.0f) return s;
    if (t == 1.0f) return e;
    const float x = t - 1.0f;
    return Shaped(s, e, -std::exp2(10.0f * x) * std::sin(ElasticPhase(x)));
}
float Easing::EaseOutElastic(float s, float e, float t) {
    if (t == 0.0f) return s;
    // Without this test the wave would leave the curve about 0.0005 past the end.
    if (t == 1.0f) return e;
    return Shaped(s, e, std::exp2(-10.0f * t) * std::sin(ElasticPhase(t)) + 1.0f);
}
float Easing::EaseInOutElastic(float s, float e, float t) {
    const float u = 2.0f * t;
    if (t == 0.0f) return s;
    if (u == 2.0f) return e;
    // x runs from -1 to 1 and is 0 at the midpoint, where the sine is -1 and both branches give
    // 0.5.
    const float x = u - 1.0f;
    if (u < 1.0f) return Shaped(s, e, -0.5f * std::exp2(10.0f * x) * std::sin(ElasticPhase(x)));
    return Shaped(s, e, 0.5f * std::exp2(-10.0f * x) * std::sin(ElasticPhase(x)) + 1.0f);
}

// ---- Derivatives -------------------------------------------------------------------------
// The in-out curves run f over u = 2t, so their slope carries the chain factor 2.

float Easing::EaseInQuadD(float s, float e, float t) {
    return (e - s) * 2.0f * t;
}
float Easing::EaseOutQuadD(float s, float e, float t) {
    return (e - s) * (2.0f - 2.0f * t);
}
float Easing::EaseInOutQuadD(float s, float e, float t) {
    const float u = 2.0f * t;
    // The factor 0.5 of the shape and the chain factor 2 cancel, leaving the plain slope in u;
    // both branches give 2 at the midpoint.
    return (e - s) * (u < 1.0f ? 2.0f * u : -2.0f * (u - 2.0f));
}

float Easing::EaseInCubicD(float s, float e, float t) {
    return (e - s) * 3.0f * t * t;
}
float Easing::EaseOutCubicD(float s, float e, float t) {
    return (e - s) * 3.0f * (t - 1.0f) * (t - 1.0f);
}
float Easing::EaseInOutCubicD(float s, float e, float t) {
    const float u = 2.0f * t;
    // Squaring removes the sign of u - 2, so one formula serves both halves: t = 0.75 gives 3 ×
    // 0.25 = 0.75.
    const float x = u < 1.0f ? u : u - 2.0f;
    return (e - s) * 3.0f * x * x;
}

float Easing::EaseInQuartD(float s, float e, float t) {
    return (e - s) * 4.0f * Cube(t);
}
float Easing::EaseOutQuartD(float s, float e, float t) {
    // The cube of t - 1 is negative before the end, so the minus makes the slope positive.
    return (e - s) * -4.0f * Cube(t - 1.0f);
}
float Easing::EaseInOutQuartD(float s, float e, float t) {
    const float u = 2.0f * t;
    return (e - s) * (u < 1.0f ? 4.0f * Cube(u) : -4.0f * Cube(u - 2.0f));
}

float Easing::EaseInQuintD(float s, float e, float t) {
    return (e - s) * 5.0f * Fourth(t);
}
float Easing::EaseOutQuintD(float s, float e, float t) {
    return (e - s) * 5.0f * Fourth(t - 1.0f);
}
float Easing::EaseInOutQuintD(float s, float e, float t) {
    const float u = 2.0f * t;
    return (e - s) * 5.0f * Fourth(u < 1.0f ? u : u - 2.0f);
}

float Easing::EaseInSineD(float s, float e, float t) {
    return (e - s) * HalfPi * std::sin(t * HalfPi);
}
float Easing::EaseOutSineD(float s, float e, float t) {
    return (e - s) * HalfPi * std::cos(t * HalfPi);
}
float Easing::EaseInOutSineD(float s, float e, float t) {
    return (e - s) * 0.5f * Pi * std::sin(Pi * t);
}

float Easing::EaseInExpoD(float s, float e, float t) {
    // Differentiating 2^(10(t - 1)) brings out 10 × ln 2, so the slope reaches about 6.93 spans
    // per unit at t = 1.
    return (e - s) * 10.0f * NATURAL_LOG_OF_2 * std::exp2(10.0f * (t - 1.0f));
}
float Easing::EaseOutExpoD(float s, float e, float t) {
    return (e - s) * 10.0f * NATURAL_LOG_OF_2 * std::exp2(-10.0f * t);
}
float Easing::EaseInOutExpoD(float s, float e, float t) {
    const float u = 2.0f * t;
    const float x = u - 1.0f;
    // The exponent is negative on both sides of the midpoint, so the slope peaks there.
    return (e - s) * 10.0f * NATURAL_LOG_OF_2 * std::exp2(u < 1.0f ? 10.0f * x : -10.0f * x);
}

float Easing::EaseInCircD(float s, float e, float t) {
    // The divisor shrinks to 0 at t = 1, where the arc is vertical; t = 0.6 gives 0.6 / 0.8 =
    // 0.75.
    return (e - s) * t / std::sqrt(1.0f - t * t);
}
float Easing::EaseOutCircD(float s, float e, float t) {
    const float v = t - 1.0f;
    return (e - s) * -v / std::sqrt(1.0f - v * v);
}
float Easing::EaseInOutCircD(float s, float e, float t) {
    const float u = 2.0f * t;
    // x is near 1 before the midpoint and -1 at it, so there the divisor reaches 0.
    const float x = u < 1.0f ? u : u - 2.0f;
    return (e - s) * (u < 1.0f ? x : -x) / std::sqrt(1.0f - x * x);
}

float Easing::LinearD(float s, float e, float t) {
    return t < 0.0f || t > 1.0f ? 0.0f : e - s;
}
float Easing::SpringD(float s, float e, float t) {
    // The range test also keeps SpringSlope's pow calls from a negative base.
    return t < 0.0f || t > 1.0f ? 0.0f : (e - s) * SpringSlope(t);
}

float Easing::EaseInBounceD(float s, float e, float t) {
    // The minus signs of 1 - OutBounce and of 1 - t cancel.
    return (e - s) * OutBounceSlope(1.0f - t);
}
float Easing::EaseOutBounceD(float s, float e, float t) {
    return (e - s) * OutBounceSlope(t);
}
float Easing::EaseInOutBounceD(float s, float e, float t) {
    return (e - s) * (t < 0.5f ? OutBounceSlope(1.0f - 2.0f * t) : OutBounceSlope(2.0f * t - 1.0f));
}

float Easing::EaseInBackD(float s, float e, float t) {
    return (e - s) * (3.0f * (Back + 1.0f) * t * t - 2.0f * Back * t);
}
float Easing::EaseOutBackD(float s, float e, float t) {
    const float v = t - 1.0f;
    return (e - s) * (3.0f * (Back + 1.0f) * v * v + 2.0f * Back * v);
}
float Easing::EaseInOutBackD(float s, float e, float t) {
    const float u = 2.0f * t;
    // Again 0.5 × 2 cancels. At the midpoint both branches give about 5.59.
    if (u < 1.0f) return (e - s) * (3.0f * (BackInOut + 1.0f) * u * u - 2.0f * BackInOut * u);
    const float w = u - 2.0f;
    return (e - s) * (3.0f * (BackInOut + 1.0f) * w * w + 2.0f * BackInOut * w);
}

float Easing::EaseInElasticD(float s, float e, float t) {
    // The end tests of EaseInElastic have no counterpart here: t = 1 gives the wave's own slope,
    // about 6.93 spans.
    return (e - s) * -DecayingWaveSlope(10.0f, t - 1.0f);
}
float Easing::EaseOutElasticD(float s, float e, float t) {
    return (e - s) * DecayingWaveSlope(-10.0f, t);
}
float Easing::EaseInOutElasticD(float s, float e, float t) {
    const float u = 2.0f * t;
    const float x = u - 1.0f;
    // 0.5 × the wave's slope, times 2 for u = 2t.
    return (e - s) * (u < 1.0f ? -DecayingWaveSlope(10.0f, x) : DecayingWaveSlope(-10.0f, x));
}

// ---- Lookups -----------------------------------------------------------------------------

Easing::Function Easing::GetEasingFunction(Ease ease) {
    switch (ease) {
        case Ease::EaseInQuad:
            return EaseInQuad;
        case Ease::EaseOutQuad:
            return EaseOutQuad;
        case Ease::EaseInOutQuad:
            return EaseInOutQuad;
        case Ease::EaseInCubic:
            return EaseInCubic;
        case Ease::EaseOutCubic:
            return EaseOutCubic;
        case Ease::EaseInOutCubic:
            return EaseInOutCubic;
        case Ease::EaseInQuart:
            return EaseInQuart;
        case Ease::EaseOutQuart:
            return EaseOutQuart;
        case Ease::EaseInOutQuart:
            return EaseInOutQuart;
        case Ease::EaseInQuint:
            return EaseInQuint;
        case Ease::EaseOutQuint:
            return EaseOutQuint;
        case Ease::EaseInOutQuint:
            return EaseInOutQuint;
        case Ease::EaseInSine:
            return EaseInSine;
        case Ease::EaseOutSine:
            return EaseOutSine;
        case Ease::EaseInOutSine:
            return EaseInOutSine;
        case Ease::EaseInExpo:
            return EaseInExpo;
        case Ease::EaseOutExpo:
            return EaseOutExpo;
        case Ease::EaseInOutExpo:
            return EaseInOutExpo;
        case Ease::EaseInCirc:
            return EaseInCirc;
        case Ease::EaseOutCirc:
            return EaseOutCirc;
        case Ease::EaseInOutCirc:
            return EaseInOutCirc;
        case Ease::Linear:
            return Linear;
        case Ease::Spring:
            return Spring;
        case Ease::EaseInBounce:
            return EaseInBounce;
        case Ease::EaseOutBounce:
            return EaseOutBounce;
        case Ease::EaseInOutBounce:
            return EaseInOutBounce;
        case Ease::EaseInBack:
            return EaseInBack;
        case Ease::EaseOutBack:
            return EaseOutBack;
        case Ease::EaseInOutBack:
            return EaseInOutBack;
        case Ease::EaseInElastic:
            return EaseInElastic;
        case Ease::EaseOutElastic:
            return EaseOutElastic;
        case Ease::EaseInOutElastic:
            return EaseInOutElastic;
    }
    // Reached by a stored number such as 32; EaseAnimation tests for this null before calling.
    return nullptr;
}

// Each case must return the partner of the curve that GetEasingFunction returns for the same
// number, or value and slope would disagree.
Easing::Function Easing::GetEasingFunctionDerivative(Ease ease) {
    switch (ease) {
        case Ease::EaseInQuad:
            return EaseInQuadD;
        case Ease::EaseOutQuad:
            return EaseOutQuadD;
        case Ease::EaseInOutQuad:
            return EaseInOutQuadD;
        case Ease::EaseInCubic:
            return EaseInCubicD;
        case Ease::EaseOutCubic:
            return EaseOutCubicD;
        case Ease::EaseInOutCubic:
            return EaseInOutCubicD;
        case Ease::EaseInQuart:
            return EaseInQuartD;
        case Ease::EaseOutQuart:
            return EaseOutQuartD;
        case Ease::EaseInOutQuart:
            return EaseInOutQuartD;
        case Ease::EaseInQuint:
            return EaseInQuintD;
        case Ease::EaseOutQuint:
            return EaseOutQuintD;
        case Ease::EaseInOutQuint:
            return EaseInOutQuintD;
        case Ease::EaseInSine:
            return EaseInSineD;
        case Ease::EaseOutSine:
            return EaseOutSineD;
        case Ease::EaseInOutSine:
            return EaseInOutSineD;
        case Ease::EaseInExpo:
            return EaseInExpoD;
        case Ease::EaseOutExpo:
            return EaseOutExpoD;
        case Ease::EaseInOutExpo:
            return EaseInOutExpoD;
        case Ease::EaseInCirc:
            return EaseInCircD;
        case Ease::EaseOutCirc:
            return EaseOutCircD;
        case Ease::EaseInOutCirc:
            return EaseInOutCircD;
        case Ease::Linear:
            return LinearD;
        case Ease::Spring:
            return SpringD;
        case Ease::EaseInBounce:
            return EaseInBounceD;
        case Ease::EaseOutBounce:
            return EaseOutBounceD;
        case Ease::EaseInOutBounce:
            return EaseInOutBounceD;
        case Ease::EaseInBack:
            return EaseInBackD;
        case Ease::EaseOutBack:
            return EaseOutBackD;
        case Ease::EaseInOutBack:
            return EaseInOutBackD;
        case Ease::EaseInElastic:
            return EaseInElasticD;
        case Ease::EaseOutElastic:
            return EaseOutElasticD;
        case Ease::EaseInOutElastic:
            return EaseInOutElasticD;
    }
    return nullptr;
}

}  // namespace Pellmont::Animation
