#include "platform/smooth_damp.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace Platform {

glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime, float deltaTime,
                     float maxSpeed) {
    if (!(deltaTime > 0)) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A close fit of exp(-x) that stays stable for long frames.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    glm::vec3 change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    const float length = glm::length(change);
    if (std::isfinite(maxChange) && length > maxChange && length > 0) change *= maxChange / length;
    const glm::vec3 goal = current - change;

    const glm::vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    glm::vec3 output = goal + (change + temp) * decay;

    // Passing the target would swing back; stop on it instead.
    if (glm::dot(target - current, output - target) > 0) {
        output = target;
        velocity = glm::vec3(0);
    }
    return output;
}

}  // namespace Platform
