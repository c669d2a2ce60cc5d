// Where the active player's laid cards lie: their centre and how far they reach from it, for
// the camera to frame them.
#pragma once

#include <optional>

#include <glm/vec2.hpp>

namespace Bagwright {

namespace Data {
class Player;
}

struct CardsSpread {
    glm::vec2 centre{0};
    /// The largest distance from the centre to a card's root.
    float radius = 0;
};

/// None for no player or a player with no laid cards (the mean of no positions).
std::optional<CardsSpread> SpreadOfCards(const Data::Player* player);

}  // namespace Bagwright
