#include "game/flow/quest_scoring.h"

#include <vector>

#include "game/data/item_type_penalty_quest.h"
#include "game/flow/player_score.h"
#include "game/tableau/item.h"

namespace Bagwright {

void GetScore(const Data::Quest& quest, PlayerScore& playerScore) {
    const auto* penalty = dynamic_cast<const Data::ItemTypePenaltyQuest*>(&quest);
    const Data::Player* player = playerScore.Player();
    if (!penalty || !player) return;
    std::vector<Item*> items;
    PlayerScore::InventoryItems(*player, items);
    for (Item* item : items) {
        // The item's first single entry, whatever its kind, becomes the quest's.
        if (item->Data().Type() == penalty->Type())
            playerScore.ScoreItem(*item, penalty->Value(), Constants::PointType::Quest, true);
    }
}

}  // namespace Bagwright
