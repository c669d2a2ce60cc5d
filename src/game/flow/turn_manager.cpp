/*
 * Tracks whose turn it is and keeps that player's tableau shown. A switch by index or to the next
 * player ends in the pointer overload, which hides the old tableau before showing the new one.
 */
#include "game/flow/turn_manager.h"

#include "game/flow/board_manager.h"

namespace Bagwright {

void TurnManager::SetInstance() {
    SingletonMB::SetInstance(false, true);
    // Only the object that became the singleton registers as the source of the active player.
    if (Instance() == this) ActivePlayerSource::Register(*this);
}

void TurnManager::OnDestroy() {
    ActivePlayerSource::Unregister(*this);
    SingletonMB::OnDestroy();
}

int TurnManager::ActivePlayerIndex() const {
    const BoardManager* boards = BoardManager::Instance();
    return boards ? boards->GetPlayerNumber(ActivePlayer()) : -1;
}

int TurnManager::PlayersCount() const {
    const BoardManager* boards = BoardManager::Instance();
    return boards ? boards->PlayerCount() : 0;
}

void TurnManager::SetActivePlayer(int player) {
    BoardManager* boards = BoardManager::Instance();
    Data::Player* next = boards ? boards->GetPlayer(player) : nullptr;
    // Returning before anything is deactivated leaves the current player active after a bad index.
    if (!next) {
        LogErrorFormat("Cannot activate player {0}: the board has no such player.", {player});
        return;
    }
    SetActivePlayer(next);
}

// Passing null ends with nobody active, since only the first step has an effect.
void TurnManager::SetActivePlayer(Data::Player* player) {
    DeactivatePlayer(ActivePlayer());
    ActivatePlayer(player);
}

void TurnManager::ActivateNextPlayer() {
    const int count = PlayersCount();
    if (count <= 0) {
        LogError("Cannot activate the next player: the board has no players.");
        return;
    }
    // Wraps round after the last player: with 3 players, index 2 is followed by 0.
    SetActivePlayer((ActivePlayerIndex() + 1) % count);
}

void TurnManager::ActivatePlayer(Data::Player* player) {
    if (!player) return;
    player->WorldInventoryParent().SetActive(true);
    activePlayer = player;
}

void TurnManager::DeactivatePlayer(Data::Player* player) {
    if (!player) return;
    player->WorldInventoryParent().SetActive(false);
    activePlayer.Reset();
}

}  // namespace Bagwright
