// What each kind of junk rule does to a player's score record: listed junk re-valued, sets
// of identical junk folded into one entry, listed items re-valued beside suitable neighbours.
// The rule records are plain content; their effect on scores lives here with the scoring.
#pragma once

#include <vector>

#include "game/data/junk_rule.h"

namespace Bagwright {

class Item;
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

/// The same, keeping its working lists from one use to the next: the score manager's, so a
/// score update allocates nothing once they have grown to the tableau.
class JunkRuleScoring {
public:
    /// The junk beside a void rune in this update. A group of identical junk holding one of
    /// them is scored as one entry worth 0: the void rune empties the entry its neighbour is
    /// scored in, single or group.
    void SetVoided(const std::vector<Item*>& junk) { voided = junk; }

    void ScoreFor(const Data::JunkRule& rule, PlayerScore& playerScore, const TableauNeighbours& tableau);
    void ScoreFor(const Data::IdenticalJunkRule& rule, PlayerScore& playerScore, const TableauNeighbours& tableau);

private:
    struct Group {
        const Data::Item* record = nullptr;
        std::vector<Item*> members;
    };
    // The groups in use come first; those after them keep their storage for later uses.
    std::vector<Group> groups;
    std::vector<Item*> voided;

    /// The group's value under `rule`, 0 when it holds voided junk.
    int GroupValue(const Data::IdenticalJunkRule& rule, const std::vector<Item*>& group) const;
};

}  // namespace Bagwright
