// The lattice points where a card could be laid as it is turned and layered now, asked of the
// same placement rules that judge the real pose.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

namespace Bagwright {

namespace Data {
class Player;
}
class Card;
class CardPlacement;

/// Fills `spots` with every legal lattice point for the card's centre within reach: inside the
/// table on a bounded table, else around the player's laid cards. The card is put back where
/// it was. Empty without a lattice.
void FindLegalSpots(CardPlacement& rules, Card& card, const Data::Player& player, std::vector<glm::vec2>& spots);

}  // namespace Bagwright
