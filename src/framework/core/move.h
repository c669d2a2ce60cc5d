// Move: constant motion through the compositor, in the object's own directions by default.
#pragma once

#include <glm/glm.hpp>

#include "framework/presentation/composite_behaviour.h"

namespace Pellmont::Utility {

class Move : public CompositeBehaviour {
public:
    /// Units per second.
    glm::vec3 Velocity{0, 0, 1};
    bool WorldSpace = false;

protected:
    void OnFrame() override;
};

}  // namespace Pellmont::Utility
