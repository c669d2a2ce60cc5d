// The game's own table: card centres stay within these rectangles around a tableau's origin.
// The scoring view frames them, and they are what make later cards bury earlier ones. Too
// small a table leaves a player with nowhere to lay a card for much of the game; taller than
// wide suits a phone held upright. A game of both sets deals twice the cards and aims at twice
// the score, so it gets a larger table.
#pragma once

#include <glm/vec2.hpp>

namespace Bagwright::TableBounds {

inline constexpr glm::vec2 OneSet{6, 8};
inline constexpr glm::vec2 BothSets{8, 10};

}  // namespace Bagwright::TableBounds
