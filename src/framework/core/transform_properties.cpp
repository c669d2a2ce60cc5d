// Capturing and re-applying a world pose.
#include "framework/core/transform_properties.h"

namespace Pellmont::Utility {

TransformProperties::TransformProperties(const Platform::Transform& t)
    : Position(t.Position()), Rotation(t.Rotation()), LossyScale(t.LossyScale()) {}

// Rotation goes on before scale because ApplyScale converts LossyScale through the orientation the
// target has at that moment.
void TransformProperties::Apply(Platform::Transform& t) const {
    ApplyPosition(t);
    ApplyRotation(t);
    ApplyScale(t);
}

void TransformProperties::ApplyPosition(Platform::Transform& t) const {
    t.SetPosition(Position);
}

void TransformProperties::ApplyRotation(Platform::Transform& t) const {
    t.SetRotation(Rotation);
}

// Reads the current state of `t`, so the result depends on when it is called, unlike the position
// and rotation setters.
void TransformProperties::ApplyScale(Platform::Transform& t) const {
    t.SetLocalScale(t.InverseTransformDirection(LossyScale));
}

}  // namespace Pellmont::Utility
