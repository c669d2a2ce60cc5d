/*
 * Turns a running phase into a sine wave on each frame and hands it, scaled along or about Axis,
 * to the single provider property that Property selects.
 */
#include "framework/presentation/composite_test.h"

#include <cmath>

#include "framework/core/math_helper.h"
#include "platform/loop/time.h"

namespace Pellmont {

void CompositeTest::OnFrame() {
    t = std::fmod(t + Platform::Time::DeltaTime() * Speed, MathHelper::Rad);
    Compositor::Provider* p = Composite();
    // The phase has already advanced, so the swing keeps its timing while there is no provider.
    if (!p) return;
    const float s = std::sin(t);
    const float length = glm::length(Axis);
    // A zero Axis cannot be normalized and gives the identity instead; s = 0.5 gives 90 degrees.
    const glm::quat r = length > 0 ? glm::angleAxis(glm::radians(s * 180), Axis / length) : glm::quat(1, 0, 0, 0);
    switch (Property) {
        case PropertyType::Position: p->SetPosOffset(Axis * s); break;
        case PropertyType::LocalPosition: p->SetLocalPosition(Axis * s); break;
        case PropertyType::LocalScale: p->SetLocalScaleOffset(Axis * s); break;
        case PropertyType::Rotation: p->SetRotation(r); break;
        case PropertyType::LocalRotation: p->SetLocalRotation(r); break;
        case PropertyType::Forward: p->SetForward(r * glm::vec3(0, 0, 1)); break;
    }
}

}  // namespace Pellmont
