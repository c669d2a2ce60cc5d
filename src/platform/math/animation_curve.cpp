// Keeping keyframes in time order and evaluating the Hermite segments between them.
#include "platform/math/animation_curve.h"

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

bool EarlierThan(const Keyframe& a, const Keyframe& b) {
    return a.Time < b.Time;
}

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys)
    : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keyList) : keys(std::move(keyList)) {
    // Stable, so keys sharing a time keep the order they were given in, matching AddKey, which
    // inserts after its equals.
    std::stable_sort(keys.begin(), keys.end(), EarlierThan);
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({{timeStart, value, 0, 0}, {timeEnd, value, 0, 0}});
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
    // Without this, equal times would divide by zero in the slope; the end value is dropped.
    if (timeStart == timeEnd) return AnimationCurve({{timeStart, valueStart, 0, 0}});
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve(
        {{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}});
}

int AnimationCurve::AddKey(Keyframe key) {
    auto at = std::upper_bound(keys.begin(), keys.end(), key, EarlierThan);
    auto inserted = keys.insert(at, key);
    return static_cast<int>(inserted - keys.begin());
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Must precede the search: NaN compares false with every key, so upper_bound would return the
    // end and be dereferenced.
    if (std::isnan(time)) return time;
    if (time <= keys.front().Time) return keys.front().Value;
    if (time >= keys.back().Time) return keys.back().Value;
    // The segment whose left key is the last one at or before `time`; its right key is later
    // than `time`, so the segment has a length.
    auto right = std::upper_bound(keys.begin(), keys.end(), Keyframe{time}, EarlierThan);
    // Where several keys share a time, the left key is the last of them, so the curve jumps there.
    const Keyframe& k1 = *right;
    const Keyframe& k0 = *(right - 1);
    const float m0 = k0.OutTangent;
    const float m1 = k1.InTangent;
    // The left value holds right up to the next key's time, where that key takes over.
    if (!std::isfinite(m0) || !std::isfinite(m1)) return k0.Value;
    const float dt = k1.Time - k0.Time;
    const float s = (time - k0.Time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time, so they are multiplied by dt to fit s, which runs from
    // 0 to 1. For a line from (0, 0) to (2, 10) at time 0.5, s is 0.25 and both slopes are 5,
    // giving 1.40625 + 1.5625 - 0.46875 = 2.5.
    return h00 * k0.Value + h10 * dt * m0 + h01 * k1.Value + h11 * dt * m1;
}

}  // namespace Platform
