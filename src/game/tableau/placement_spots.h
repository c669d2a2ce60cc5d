// The lattice points where a card could be laid, asked of the same placement rules that judge
// the real pose: as it is turned and layered now (the hints), or in any turn and layer the
// player could give it (whether a card has room at all).
#pragma once

#include <vector>

#include <glm/vec2.hpp>

namespace Bagwright {

namespace Data {
class Card;
class Item;
class ItemRequirement;
class Player;
}  // namespace Data
class Card;
class CardPlacement;

/// Fills `spots` with every legal lattice point for the card's centre within reach: inside the
/// table on a bounded table, else around the player's laid cards. The card is put back where
/// it was. Empty without a lattice.
void FindLegalSpots(CardPlacement& rules, Card& card, const Data::Player& player, std::vector<glm::vec2>& spots);

/// Whether the layer buttons are offered for a card being placed on `player`'s tableau under
/// `requirement`: for starting cards once one is laid; for loot under a Have requirement, to a
/// player who owns `hideRune` and has laid a card. The placement controls, the hints and the bot
/// all ask here.
bool LayersOffered(const Data::ItemRequirement* requirement, const Data::Player& player, const Data::Item* hideRune);
/// The same under the rules' active requirement and hide rune.
bool LayersOffered(const CardPlacement& rules, const Data::Player& player);

/// Whether `card` has any legal pose on `player`'s tableau under the rules' active requirement:
/// every quarter turn, on top and, when the layer buttons are offered, at the bottom, at every
/// lattice point FindLegalSpots tries (on an empty tableau, where it lies). The card is left
/// exactly as it was, nothing else on the table moves, and no orientation listener hears of it.
bool HasLegalPose(CardPlacement& rules, Card& card, const Data::Player& player);

/// The same for a card not yet taken (a loot pile's top card) if it were taken under
/// `requirement` (null: none) by `player`, the active player: tried on a trial card that is
/// thrown away at once, with no other card out on the tableau. The rules' active requirement is
/// put back afterwards. True when there is no card factory to try it with.
bool HasLegalPose(CardPlacement& rules, const Data::Card& card, const Data::ItemRequirement* requirement,
                  const Data::Player& player);

}  // namespace Bagwright
