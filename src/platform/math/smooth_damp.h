// A critically damped spring toward a target: the glide used by cameras and scroll views.
#pragma once

#include <glm/glm.hpp>

namespace Platform {

/// Moves `current` toward `target`, reaching it in about `smoothTime` seconds without
/// overshooting; `velocity` carries the spring's state between calls. `maxSpeed` caps the speed.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);
glm::vec2 SmoothDamp(glm::vec2 current, glm::vec2 target, glm::vec2& velocity, float smoothTime,
                     float maxSpeed, float deltaTime);
glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime,
                     float maxSpeed, float deltaTime);

}  // namespace Platform
