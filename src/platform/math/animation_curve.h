// AnimationCurve: an authored curve of keyframes (time, value, in and out tangents), evaluated
// with cubic Hermite segments between keys and held flat beyond the first and last key.
#pragma once

#include <initializer_list>
#include <vector>

namespace Platform {

struct Keyframe {
    float Time = 0;
    float Value = 0;
    /// Slope arriving at the key, and slope leaving it (value per unit of time). An infinite
    /// slope on either side of a segment makes that segment a step: it holds the left value.
    float InTangent = 0;
    float OutTangent = 0;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    /// Keys in any order; they are kept sorted by time.
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// A flat curve at `value` from `timeStart` to `timeEnd`.
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    /// A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);

    /// Inserts `key` in time order (after keys of the same time); returns its index.
    int AddKey(Keyframe key);
    const std::vector<Keyframe>& Keys() const { return keys; }
    int Length() const { return static_cast<int>(keys.size()); }

    /// The curve's value at `time`; 0 for a curve without keys.
    float Evaluate(float time) const;

private:
    std::vector<Keyframe> keys;
};

}  // namespace Platform
