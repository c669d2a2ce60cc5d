// TransformProperties: a snapshot of a transform's world pose that can be put back on it, or on
// another transform, later.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/transform.h"

namespace Pellmont::Utility {

struct TransformProperties {
    glm::vec3 Position{0};
    glm::quat Rotation{1, 0, 0, 0};
    /// The world scale.
    glm::vec3 LossyScale{1};

    TransformProperties() = default;
    /// The world position, rotation and scale of `t`.
    explicit TransformProperties(const Platform::Transform& t);
    TransformProperties(glm::vec3 position, glm::quat rotation, glm::vec3 lossyScale)
        : Position(position), Rotation(rotation), LossyScale(lossyScale) {}

    static TransformProperties From(const Platform::Transform& t) { return TransformProperties(t); }

    /// Puts position, rotation and scale on `t`.
    void Apply(Platform::Transform& t) const;
    void ApplyPosition(Platform::Transform& t) const;
    void ApplyRotation(Platform::Transform& t) const;
    /// Sets the local scale to LossyScale brought into `t`'s own space as a direction.
    void ApplyScale(Platform::Transform& t) const;
};

}  // namespace Pellmont::Utility
