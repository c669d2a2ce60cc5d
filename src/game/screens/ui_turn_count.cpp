/*
 * Writes the turns taken into the label on the same object, read afresh from the board's quest at
 * each UpdateUI; Text is static so that the bag view can show the same words.
 */
#include "game/screens/ui_turn_count.h"

#include <string>

#include "game/data/turn_count_quest.h"
#include "game/flow/board_manager.h"

namespace Bagwright {

void UITurnCount::UpdateUI() {
    Platform::TextLabel* label = GetComponent<Platform::TextLabel>();
    if (!label) return;
    const BoardManager* boards = BoardManager::Instance();
    const Data::Board* board = boards ? boards->Board() : nullptr;
    const auto* quest =
        board ? dynamic_cast<const Data::TurnCountQuest*>(board->Quest.get()) : nullptr;
    label->SetText(quest ? Text(*quest) : "YOU SHOULDN'T SEE THIS");
}

std::string UITurnCount::Text(const Data::TurnCountQuest& quest) { return "Turns: " + std::to_string(quest.GetTurns()); }

}  // namespace Bagwright
