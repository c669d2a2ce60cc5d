// Touch: one tracked finger (or the mouse acting as one): where it went down, where it was in
// the previous tick and where it is now, in world space and in screen pixels.
#pragma once

#include <glm/vec3.hpp>

namespace Pellmont {

struct Touch {
    struct TouchPos {
        glm::vec3 Down{0};
        glm::vec3 Last{0};
        glm::vec3 Position{0};

        glm::vec3 FrameDeltaPos() const { return Position - Last; }
        glm::vec3 DeltaPos() const { return Position - Down; }
        /// The previous position becomes Last and `p` the new one.
        void Advance(glm::vec3 p) {
            Last = Position;
            Position = p;
        }
        static TouchPos At(glm::vec3 p) { return {p, p, p}; }
    };

    TouchPos World;
    /// Screen pixels, origin bottom left; z is always 0.
    TouchPos Screen;
    bool IsDown = false;

    glm::vec3 DownPos() const { return World.Down; }
    glm::vec3 LastPos() const { return World.Last; }
    glm::vec3 Position() const { return World.Position; }
    glm::vec3 FrameDeltaPos() const { return World.FrameDeltaPos(); }
    glm::vec3 DeltaPos() const { return World.DeltaPos(); }
};

}  // namespace Pellmont
