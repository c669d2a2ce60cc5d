// What each kind of junk rule does to a player's score record: listed junk re-valued, sets
// of identical junk folded into one entry, listed items re-valued beside suitable neighbours.
// The rule records are plain content; their effect on scores lives here with the scoring.
#pragma once

#include "game/data/junk_rule.h"

namespace Bagwright {

class PlayerScore;
class TableauNeighbours;

/// Applies `rule` to the inventory of the record's player, through ScoreItem and
/// ScoreIdentical, so applying it twice changes nothing more.
void ScoreFor(const Data::JunkRule& rule, PlayerScore& playerScore);
/// The same, with the inventory and its neighbours already read for this update.
void ScoreFor(const Data::JunkRule& rule, PlayerScore& playerScore, const TableauNeighbours& tableau);

void ScoreFor(const Data::SingleJunkRule& rule, PlayerScore& playerScore, const TableauNeighbours& tableau);
void ScoreFor(const Data::IdenticalJunkRule& rule, PlayerScore& playerScore, const TableauNeighbours& tableau);
void ScoreFor(const Data::AdjacentJunkRule& rule, PlayerScore& playerScore, const TableauNeighbours& tableau);

}  // namespace Bagwright
