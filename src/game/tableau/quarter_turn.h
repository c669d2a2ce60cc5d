// Turns about the view axis by whole quarters, built from exact components so that cards and
// items turned again and again never drift off the lattice.
#pragma once

#include <glm/gtc/quaternion.hpp>

namespace Bagwright {

/// `quarters` quarter turns clockwise as the viewer sees it (negative: counter-clockwise).
glm::quat ClockwiseQuarterTurns(int quarters);

}  // namespace Bagwright
