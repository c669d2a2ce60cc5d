// PointBody: the small body the magnet pushes in a flat game without a physics engine. It
// gathers forces during a physics step and moves its object by them: velocity grows by
// force over mass, drag slows it, and the object moves by the velocity.
#pragma once

#include <glm/glm.hpp>

#include "framework/core/pm_behaviour.h"

namespace Pellmont::Utility {

class PointBody : public PMBehaviour {
public:
    float Mass = 1;
    /// Fraction of the velocity lost per second.
    float Drag = 0;

    void AddForce(glm::vec3 force) { pending += force; }
    glm::vec3 Velocity() const { return velocity; }
    /// The world position forces act on.
    glm::vec3 CenterOfMass() const;

protected:
    void OnFixedStep() override;

private:
    glm::vec3 pending{0};
    glm::vec3 velocity{0};
};

}  // namespace Pellmont::Utility
