/*
 * Keeps the controls around the table in line with the game while a card is being placed. UpdateUI
 * sets the button label, the requirement instruction and the quest counters when asked, while
 * OnFrame follows the selected card's lock every frame. EndTurn leaves the screen by choosing the
 * next state from the one that came before.
 */
#include "game/screens/ui_tableau_screen.h"

#include "game/data/item.h"
#include "game/data/item_requirement.h"
#include "game/data/turn_count_quest.h"
#include "game/flow/board_manager.h"
#include "game/flow/game_manager.h"
#include "game/tableau/card.h"
#include "game/tableau/card_placement.h"
#include "game/tableau/selection_manager.h"
#include "platform/scene/enum_names.h"

namespace Bagwright {

std::string UITableauScreen::RequirementText(const Data::ItemRequirement* requirement) {
    if (!requirement || requirement->Type() == Constants::RequirementType::Have) return {};
    std::string text = "Cover " + std::to_string(requirement->Amount()) + " ";
    if (requirement->Including().empty()) {
        text += "item";
    } else {
        for (Constants::ItemType type : requirement->Including()) text += Platform::EnumName(type);
    }
    // Excluded items are listed by display name first, then excluded types; unset item references
    // are skipped.
    std::vector<std::string> excluded;
    for (const auto& item : requirement->ExcludingItems()) {
        if (const Data::Item* i = item.Get()) excluded.push_back(i->DisplayName());
    }
    for (Constants::ItemType type : requirement->Excluding()) excluded.push_back(Platform::EnumName(type));
    if (excluded.empty()) return text;
    text += " (No";
    for (size_t i = 0; i < excluded.size(); ++i) {
        text += " " + excluded[i];
        // The joining word goes after every name but the last: amount 2, nothing included and
        // exclusions A and B give "Cover 2 item (No A or B)".
        if (i + 1 < excluded.size()) text += " or";
    }
    return text + ")";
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
    // A missing board, or a quest of another kind, makes this false and hides both counters.
    const bool turnQuest = board && dynamic_cast<const Data::TurnCountQuest*>(board->Quest.get());
    if (Platform::GameObject* o = QuestTurnCount.Get()) o->SetActive(turnQuest);
    if (Platform::GameObject* o = QuestPointCount.Get()) o->SetActive(turnQuest);
}

void UITableauScreen::OnFrame() {
    const SelectionManager* selection = SelectionManager::Instance();
    // A selection that is not a Card casts to null, and the button then keeps its last state.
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
    // A turn that came from the story goes on to draw the next one; any other passes to the next
    // player.
    game->SetState(game->LastState() == GameState::Story ? GameState::DrawNextStory : GameState::NextPlayer);
}

}  // namespace Bagwright
