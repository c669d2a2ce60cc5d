// Development lines: code draws them from anywhere; they stay for a given time on the unscaled
// clock (so they outlive a paused game) and a renderer draws the live ones each frame.
#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace Platform {

struct DebugLine {
    glm::vec3 From{0};
    glm::vec3 To{0};
    glm::vec4 Colour{1};
    /// Unscaled seconds since start after which the line is gone.
    float ExpiresAt = 0;
};

class DebugDraw {
public:
    /// A line from `from` to `to` (world space) shown for `duration` seconds; 0 shows it for
    /// the frame it is drawn in.
    static void Line(glm::vec3 from, glm::vec3 to, glm::vec4 colour, float duration = 0);
    /// The lines still live on the clock; expired ones are dropped first.
    static const std::vector<DebugLine>& Lines();
    static void Clear();
};

}  // namespace Platform
