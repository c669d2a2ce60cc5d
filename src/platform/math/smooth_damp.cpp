#include "platform/math/smooth_damp.h"

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

// The spring in vector form: the step is computed on the offset as a whole, so the speed limit
// applies to the length of the motion, not per axis.
template <class V>
V Damp(V current, V target, V& velocity, float smoothTime, float maxSpeed, float dt) {
    if (dt <= 0) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // A rational fit of exp(-x), close enough for any frame length.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    V change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    const float length = glm::length(change);
    if (length > maxChange && length > 0) change *= maxChange / length;
    const V goal = current - change;
    const V temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    V result = goal + (change + temp) * decay;
    // Never pass the target.
    if (glm::dot(target - current, result - target) > 0) {
        result = target;
        velocity = (result - target) / dt;
    }
    return result;
}

}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float dt) {
    glm::vec1 v(velocity);
    glm::vec1 r = Damp(glm::vec1(current), glm::vec1(target), v, smoothTime, maxSpeed, dt);
    velocity = v.x;
    return r.x;
}

glm::vec2 SmoothDamp(glm::vec2 current, glm::vec2 target, glm::vec2& velocity, float smoothTime,
                     float maxSpeed, float dt) {
    return Damp(current, target, velocity, smoothTime, maxSpeed, dt);
}

glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime,
                     float maxSpeed, float dt) {
    return Damp(current, target, velocity, smoothTime, maxSpeed, dt);
}

}  // namespace Platform
