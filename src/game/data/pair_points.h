// What two neighbouring items earn on a player's tableau: the first matching adjacency bonus of
// the player's squires, one more for two of the same non-junk item or for two runes. The
// scoring and the bot's estimate both ask here.
#pragma once

#include "game/data/item.h"
#include "game/data/player.h"

namespace Bagwright::Data {

/// The pair's points for `player`; 0 when it earns less than one.
int PairPoints(const Player& player, const Item& a, const Item& b);

}  // namespace Bagwright::Data
