// What a solo quest adds to its player's score: the item-type-penalty quest re-values every
// visible item of its type; the other kinds add nothing.
#pragma once

#include "game/data/quest.h"

namespace Bagwright {

class PlayerScore;
class TableauNeighbours;

/// Called at the end of every score update of a game that has a quest, with the inventory as
/// read for that update.
void GetScore(const Data::Quest& quest, PlayerScore& playerScore, const TableauNeighbours& tableau);

}  // namespace Bagwright
