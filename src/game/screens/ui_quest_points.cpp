/*
 * Writes the score so far and the points needed into the label on its own object, for a board with
 * a turn-count quest.
 */
#include "game/screens/ui_quest_points.h"

#include <string>

#include "game/data/turn_count_quest.h"
#include "game/flow/board_manager.h"
#include "game/flow/player_score.h"
#include "game/flow/score_manager.h"
#include "platform/ui/text_label.h"

namespace Bagwright {

void UIQuestPoints::UpdateUI() {
    Platform::TextLabel* label = GetComponent<Platform::TextLabel>();
    const BoardManager* boards = BoardManager::Instance();
    const Data::Board* board = boards ? boards->Board() : nullptr;
    const auto* quest = board ? dynamic_cast<const Data::TurnCountQuest*>(board->Quest.get()) : nullptr;
    ScoreManager* scores = ScoreManager::Instance();
    // The score comes from player 0, whoever's turn it is.
    const PlayerScore* score = scores ? scores->GetPlayerScore(0) : nullptr;
    // Any other quest leaves the label's text as it stands, while a missing score counts as 0
    // points.
    if (!label || !quest) return;
    label->SetText(Text(score ? score->Total() : 0, *quest));
}

std::string UIQuestPoints::Text(int points, const Data::TurnCountQuest& quest) {
    return "Points: " + std::to_string(points) + " of " + std::to_string(quest.MinPoints());
}

}  // namespace Bagwright
