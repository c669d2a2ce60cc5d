/*
 * Turns an item's existing single entry into a Quest entry, so an item worth 3 under a penalty of
 * -2 counts -2, not 1. It has to run after the junk rules, which would no longer find the
 * converted entry and would add another.
 */
#include "game/flow/quest_scoring.h"

#include <vector>

#include "game/data/item_type_penalty_quest.h"
#include "game/flow/player_score.h"
#include "game/flow/tableau_neighbours.h"
#include "game/tableau/item.h"

namespace Bagwright {

void GetScore(const Data::Quest& quest, PlayerScore& playerScore, const TableauNeighbours& tableau) {
    const auto* penalty = dynamic_cast<const Data::ItemTypePenaltyQuest*>(&quest);
    if (!penalty) return;
    for (size_t i = 0; i < tableau.Items().size(); ++i) {
        // The item's first single entry, whatever its kind, becomes the quest's.
        if (tableau.RecordOf(i).Type() == penalty->Type())
            playerScore.ScoreItem(*tableau.Items()[i], penalty->Value(), Constants::PointType::Quest, true);
    }
}

}  // namespace Bagwright
