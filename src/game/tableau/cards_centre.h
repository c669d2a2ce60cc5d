// Where the active player's laid cards lie: their centre and how far they reach from it, for
// the camera to frame them.
#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "game/tableau/camera_fit.h"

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
/// The box around the whole of every laid card (its own box, or its root without one); none for
/// no player or no laid cards.
std::optional<WorldBox> BoundsOfCards(const Data::Player* player);

}  // namespace Bagwright
