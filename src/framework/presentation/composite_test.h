// CompositeTest: swings one pose property of its object back and forth through the
// compositor, to try a compositor by eye beside other effects.
#pragma once

#include <glm/glm.hpp>

#include "framework/presentation/composite_behaviour.h"

namespace Pellmont {

class CompositeTest : public CompositeBehaviour {
public:
    enum class PropertyType : int { Position = 0, LocalPosition = 1, LocalScale = 2, Rotation = 3, LocalRotation = 4, Forward = 5 };

    glm::vec3 Axis{1, 0, 0};
    PropertyType Property = PropertyType::Position;
    /// Radians of phase per second.
    float Speed = 10;

protected:
    void OnFrame() override;

private:
    float t = 0;
};

}  // namespace Pellmont
