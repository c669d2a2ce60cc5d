/*
 * A click takes the next card from the current board's deck and has the card factory create it; an
 * empty deck does nothing.
 */
#include "game/screens/ui_add_card_button.h"

#include "game/flow/board_manager.h"
#include "game/tableau/card_factory.h"

namespace Bagwright {

void UIAddCardButton::SafeInitialize() {
    button = GetComponent<Platform::Button>();
    PMBehaviour::SafeInitialize();
}

void UIAddCardButton::AddEventListeners() {
    if (button) listening.push_back(button->Clicked().Connect(*this, &UIAddCardButton::Button_Clicked));
}

void UIAddCardButton::Button_Clicked() {
    CardFactory* factory = CardFactory::Instance();
    // Tested before the deck is touched: without a factory, a card already dequeued would never be
    // created.
    if (!factory) {
        LogError("Couldn't create card: No instance of singleton CardFactory in scene.");
        return;
    }
    BoardManager* boards = BoardManager::Instance();
    Data::Board* board = boards ? boards->Board() : nullptr;
    if (!board || !board->Deck) return;
    if (const Data::Card* card = board->Deck->Dequeue()) factory->CreateCard(*card, true);
}

}  // namespace Bagwright
