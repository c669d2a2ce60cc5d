/*
 * Turns each stay notification into a pair of opposite forces on the two bodies.
 */
#include "framework/core/magnet.h"

#include "platform/physics2d/box_collider_2d.h"
#include "platform/scene/transform.h"

namespace Pellmont::Utility {

void Magnet::SafeInitialize() {
    body = GetComponentInParent<PointBody>();
    StayTriggerZone::SafeInitialize();
}

glm::vec3 Magnet::ForceAt(glm::vec3 bodyCenter) const {
    const glm::vec3 d = GetTransform().Position() - bodyCenter;
    const float length = glm::length(d);
    // Avoids dividing by zero, and the negated test also catches NaN.
    if (!(length > 0)) return glm::vec3(0);
    // Falls off with distance: unrotated, with Strength 10 and Scale 1, the pull is 5 at distance
    // 2.
    return (d / length) * Strength / length * GetTransform().TransformDirection(Scale);
}

void Magnet::OnStay(Platform::BoxCollider2D& other) {
    PointBody* pulled = other.GetComponentInParent<PointBody>();
    // The magnet's own body is skipped.
    if (!pulled || pulled == body.Get()) return;
    const glm::vec3 force = ForceAt(pulled->CenterOfMass());
    pulled->AddForce(force);
    if (PointBody* own = body.Get()) own->AddForce(-force);
}

}  // namespace Pellmont::Utility
