// ClampPosition: keeps an object's world x and y inside a rectangle around an origin, after
// every frame's updates; depth is left alone. On an object that keeps to the card lattice, the
// rectangle shrinks to the lattice points inside it, so the object always comes to rest on a
// lattice point within the bounds, whichever way it is turned.
#pragma once

#include <glm/vec2.hpp>

#include "framework/core/pm_behaviour.h"
#include "platform/scene/ref.h"

namespace Bagwright {

class CardGrid;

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
    /// The allowed range of the object's centre: the rectangle, or on a lattice the outermost
    /// lattice points inside it (the one nearest the origin when none fits).
    void AllowedRange(glm::vec2& low, glm::vec2& high) const;

protected:
    void SafeInitialize() override;
    void OnAfterFrame() override { Clamp(); }

private:
    const CardGrid* Lattice() const;

    mutable Platform::Ref<const CardGrid> grid;
    mutable bool gridLooked = false;
};

}  // namespace Bagwright
