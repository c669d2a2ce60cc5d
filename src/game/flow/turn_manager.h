// TurnManager: whose turn it is. Only the active player's tableau is shown (and so only its
// cards take part in the tableau's queries); the others keep theirs, hidden.
#pragma once

#include "framework/core/singleton.h"
#include "game/data/player.h"
#include "game/tableau/active_player.h"
#include "platform/scene/ref.h"

namespace Bagwright {

class TurnManager : public Pellmont::SingletonMB<TurnManager>, public ActivePlayerSource {
public:
    /// The player whose turn it is, or null before the first activation.
    Data::Player* ActivePlayer() const override { return activePlayer.Get(); }
    /// The active player's number on the board; -1 without one or when it is not on the board.
    int ActivePlayerIndex() const;
    /// Players of the board; 0 without a board.
    int PlayersCount() const;

    /// Makes the board's player `player` active: hides the current tableau, shows the new one.
    /// An index outside the board's players is reported and leaves the turn as it was.
    void SetActivePlayer(int player);
    /// Makes `player` active; the same player again is hidden and shown again.
    void SetActivePlayer(Data::Player* player);
    /// The player after the active one, wrapping from the last to player 0; player 0 when none
    /// is active.
    void ActivateNextPlayer();

    /// Shows the player's tableau and makes it active; nothing for null.
    void ActivatePlayer(Data::Player* player);
    /// Hides the player's tableau; the turn then has no active player. Nothing for null.
    void DeactivatePlayer(Data::Player* player);

protected:
    /// The claiming manager is also the one the tableau asks for the active player.
    void SetInstance() override;
    void OnDestroy() override;

private:
    Platform::Ref<Data::Player> activePlayer;
};

}  // namespace Bagwright
