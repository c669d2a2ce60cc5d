#include "game/screens/ui_tableau_screen.h"

#include "game/data/item.h"
#include "game/data/item_requirement.h"
#include "game/data/requirement_words.h"
#include "game/data/turn_count_quest.h"
#include "game/flow/board_manager.h"
#include "game/flow/game_manager.h"
#include "game/tableau/card.h"
#include "game/tableau/card_placement.h"
#include "game/tableau/selection_manager.h"

namespace Bagwright {

std::string UITableauScreen::RequirementText(const Data::ItemRequirement* requirement) {
    // A Have asks nothing of the placement, nor a Use of none.
    if (!requirement || requirement->Type() == Constants::RequirementType::Have || requirement->Amount() <= 0)
        return {};
    return Data::RequirementWords(*requirement);
}

void UITableauScreen::UpdateUI() {
    const GameManager* game = GameManager::Instance();
    if (Platform::TextLabel* label = endTurnButtonText.Get())
        label->SetText(game && game->PlayerSetup ? "End Turn" : "Continue");
    const CardPlacement* rules = CardPlacement::Instance();
    if (Platform::TextLabel* label = itemRequirement.Get())
        label->SetText(RequirementText(rules ? rules->ActiveRequirement() : nullptr));
    const BoardManager* boards = BoardManager::Instance();
    const Data::Board* board = boards ? boards->Board() : nullptr;
    const bool turnQuest = board && dynamic_cast<const Data::TurnCountQuest*>(board->Quest.get());
    if (Platform::GameObject* o = QuestTurnCount.Get()) o->SetActive(turnQuest);
    if (Platform::GameObject* o = QuestPointCount.Get()) o->SetActive(turnQuest);
}

void UITableauScreen::OnFrame() {
    const SelectionManager* selection = SelectionManager::Instance();
    const Card* card = selection ? dynamic_cast<const Card*>(selection->Current()) : nullptr;
    Platform::Button* button = endTurnButton.Get();
    if (card && button) button->SetInteractable(card->IsLocked());
}

void UITableauScreen::AddEventListeners() {
    if (Platform::Button* b = endTurnButton.Get()) b->Clicked().Add(*this, &UITableauScreen::EndTurn);
}

void UITableauScreen::RemoveEventListeners() {
    if (Platform::Button* b = endTurnButton.Get()) b->Clicked().Remove(*this, &UITableauScreen::EndTurn);
}

void UITableauScreen::EndTurn() {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    game->SetState(game->LastState() == GameState::Story ? GameState::DrawNextStory : GameState::NextPlayer);
}

}  // namespace Bagwright
