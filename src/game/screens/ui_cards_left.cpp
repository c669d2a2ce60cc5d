/*
 * Looks up the current board's deck on each call and returns its count, keeping no copy between
 * calls.
 */
#include "game/screens/ui_cards_left.h"

#include "game/flow/board_manager.h"

namespace Bagwright {

int UICardsLeft::Value() const {
    const BoardManager* boards = BoardManager::Instance();
    const Data::Board* board = boards ? boards->Board() : nullptr;
    if (!board || !board->Deck) return -1;
    return board->Deck->Count();
}

}  // namespace Bagwright
