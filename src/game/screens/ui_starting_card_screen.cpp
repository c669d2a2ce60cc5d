/*
 * Shows the top card of each loot pile as a display copy on its button and turns a press into
 * laying that card. UpdateUI rebuilds the copies from the board, while SafeInitialize wires the
 * buttons once.
 */
#include "game/screens/ui_starting_card_screen.h"

#include "game/flow/board_manager.h"
#include "game/flow/player_actions.h"
#include "game/screens/display_copy.h"
#include "platform/scene/game_object.h"

namespace Bagwright {

void UIStartingCardScreen::SafeInitialize() {
    canvas = GetComponent<Platform::Canvas>();
    for (size_t i = 0; i < cardButtons.size(); ++i) {
        // The handler captures its own copy of the index, since i has moved on by the time of a
        // press.
        const int pile = static_cast<int>(i);
        Platform::Button* button = cardButtons[i].Get();
        if (button) handlers.push_back(button->Clicked().Connect([this, pile] { SelectLoot(pile); }));
    }
    PMBehaviour::SafeInitialize();
}

void UIStartingCardScreen::ClearButtons() {
    for (const Platform::Ref<Platform::Button>& ref : cardButtons) {
        if (Platform::Button* button = ref.Get()) ClearDisplayCopies(button->GetGameObject());
    }
}

void UIStartingCardScreen::UpdateUI() {
    ClearButtons();
    BoardManager* boards = BoardManager::Instance();
    for (size_t i = 0; i < cardButtons.size(); ++i) {
        Platform::Button* button = cardButtons[i].Get();
        if (!button) continue;
        // Index 0 reads the left pile, any other index the right one.
        const BoardManager::LootPile* pile =
            boards ? (i == 0 ? boards->GetCurrentLeftLoot() : boards->GetCurrentRightLoot()) : nullptr;
        const Data::Card* top = pile && !pile->empty() ? pile->top().Get() : nullptr;
        button->SetInteractable(top != nullptr);
        if (top) PlaceDisplayCopy(*top, button->GetGameObject(), cardScale, button);
    }
}

void UIStartingCardScreen::SelectLoot(int card) {
    ClearButtons();
    // The copies are already gone here, so a refused card needs a redraw to bring them back.
    if (!Actions::LayStartingCard(card)) UpdateUI();
}

}  // namespace Bagwright
