#include "framework/core/point_body.h"

#include <algorithm>

#include "platform/loop/time.h"
#include "platform/scene/transform.h"

namespace Pellmont::Utility {

glm::vec3 PointBody::CenterOfMass() const { return GetTransform().Position(); }

// Forces added in a step act in that step or the next, by the order components run.
void PointBody::OnFixedStep() {
    const float dt = Platform::Time::FixedDeltaTime();
    if (Mass > 0) velocity += pending / Mass * dt;
    pending = glm::vec3(0);
    velocity *= std::max(0.0f, 1 - Drag * dt);
    GetTransform().SetPosition(GetTransform().Position() + velocity * dt);
}

}  // namespace Pellmont::Utility
