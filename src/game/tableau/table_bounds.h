// The game's own table: card centres stay within these rectangles around a tableau's origin.
// The scoring view frames them, and they are what make later cards bury earlier ones. A game of
// both sets deals twice the cards and aims at twice the score, so it gets a larger table.
#pragma once

#include <glm/vec2.hpp>

namespace Bagwright::TableBounds {

inline constexpr glm::vec2 OneSet{5, 5};
inline constexpr glm::vec2 BothSets{7, 8};

}  // namespace Bagwright::TableBounds
