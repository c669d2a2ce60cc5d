// A critically damped spring step: eases a value towards a moving goal without overshoot, the
// velocity kept by the caller between frames.
#pragma once

#include <limits>

#include <glm/vec3.hpp>

namespace Platform {

/// One step of `deltaTime` seconds from `current` towards `target`, reaching it in roughly
/// `smoothTime` seconds. `velocity` carries the spring's state from step to step. The result
/// never passes the target; a step of zero or negative time leaves everything as it was.
glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime, float deltaTime,
                     float maxSpeed = std::numeric_limits<float>::infinity());

}  // namespace Platform
