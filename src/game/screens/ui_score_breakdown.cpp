/*
 * Writes the breakdown string of the active player's score record into the label on its own
 * object. If the label, the player or the score manager is missing, the old text stays.
 */
#include "game/screens/ui_score_breakdown.h"

#include "game/flow/score_manager.h"
#include "game/flow/turn_manager.h"
#include "platform/scene/game_object.h"
#include "platform/ui/text_label.h"

namespace Bagwright {

void UIScoreBreakdown::UpdateUI() {
    Platform::TextLabel* label = GetComponent<Platform::TextLabel>();
    TurnManager* turns = TurnManager::Instance();
    ScoreManager* scores = ScoreManager::Instance();
    Data::Player* player = turns ? turns->ActivePlayer() : nullptr;
    if (!label || !player || !scores) return;
    label->SetText(scores->GetPlayerScore(*player).GetBreakdownString());
}

}  // namespace Bagwright
