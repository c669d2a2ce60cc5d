#include "game/tableau/quarter_turn.h"

#include <cmath>

namespace Bagwright {

glm::quat ClockwiseQuarterTurns(int quarters) {
    // Clockwise on screen is a negative angle about +z (x right, y up).
    const float h = std::sqrt(0.5f);
    switch (((quarters % 4) + 4) % 4) {
        case 0: return {1, 0, 0, 0};
        case 1: return {h, 0, 0, -h};
        case 2: return {0, 0, 0, 1};
        default: return {h, 0, 0, h};
    }
}

}  // namespace Bagwright
