// ClampPosition: keeps an object's world x and y inside a rectangle around an origin, after
// every frame's updates; depth is left alone.
#pragma once

#include <glm/vec2.hpp>

#include "framework/core/pm_behaviour.h"

namespace Bagwright {

class ClampPosition : public Pellmont::PMBehaviour {
public:
    /// Authored: width and height of the allowed rectangle.
    glm::vec2 boundsSize{5, 5};
    /// Authored: the rectangle's centre.
    glm::vec2 origin{0, 0};
    /// Authored: take the object's position at initialisation as the origin.
    bool useStartPos = false;

    /// Moves the object back inside the rectangle.
    void Clamp();

protected:
    void SafeInitialize() override;
    void OnAfterFrame() override { Clamp(); }
};

}  // namespace Bagwright
