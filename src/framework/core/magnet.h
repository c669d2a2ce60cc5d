// Magnet: pulls the bodies staying in its zone toward its centre, harder the closer they are,
// and pushes its own body (among its parents, if any) the other way.
#pragma once

#include <glm/glm.hpp>

#include "framework/core/point_body.h"
#include "framework/core/trigger_zone.h"

namespace Pellmont::Utility {

class Magnet : public StayTriggerZone {
public:
    float Strength = 10;
    /// Per-axis factor of the force, in the magnet's own directions.
    glm::vec3 Scale{1};

    /// The force on a body whose centre is at `bodyCenter`; none for a body at the magnet's
    /// very centre, where the pull has no direction.
    glm::vec3 ForceAt(glm::vec3 bodyCenter) const;

protected:
    void SafeInitialize() override;
    void OnStay(Platform::BoxCollider2D& other) override;

private:
    Platform::Ref<PointBody> body;
};

}  // namespace Pellmont::Utility
