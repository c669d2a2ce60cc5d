// GameManager: the spine of a game. A singleton state machine over GameState that starts the
// run, hands the setup to the board, deals the starting cards, passes the turn from player to
// player, starts the scoring round when the deck runs out and ends the game. Entering a state
// shows its screen; controls ask for the next state and never show game screens themselves.
#pragma once

#include "framework/core/state_machine.h"
#include "game/data/game_state.h"
#include "game/data/game_state_changed_event.h"
#include "platform/scene/ref.h"
#include "platform/ui/canvas.h"

namespace Bagwright {

namespace Data {
class Player;
}

class GameManager : public Pellmont::GameManager<GameManager, GameState> {
public:
    GameManager() { EmitStateChangedEvents = true; }

    // The screens shown on entering states (authored by the scene builder).
    Platform::Ref<Platform::Canvas> startingCardScreen;
    Platform::Ref<Platform::Canvas> storyScreen;
    Platform::Ref<Platform::Canvas> tableauScreen;
    Platform::Ref<Platform::Canvas> squireSelectScreen;
    Platform::Ref<Platform::Canvas> gameEndTableau;
    Platform::Ref<Platform::Canvas> gameOverScreen;
    /// The hand-over between players; carries a UIStartTurn.
    Platform::Ref<Platform::Canvas> startTurnScreen;
    Platform::Ref<Platform::Canvas> drawNextStoryScreen;
    /// Log every state entered.
    bool logStates = false;

    /// True during the setup round, in which each player chooses squires and lays two cards.
    bool PlayerSetup = false;

    /// Cancels a change pending from an earlier call, then enters `state` on the next frame.
    void SetStateNextFrame(GameState state);
    /// The hand-over screen's button action: enter the state the hand-over chose.
    void NextPlayerAction() { SetState(nextTurnState); }
    GameState NextTurnState() const { return nextTurnState; }
    bool HasPendingStateChange() const;

    /// Where a saved game stood: the state, the one before it, the hand-over's next state and
    /// the setup round's flag.
    struct ResumePoint {
        GameState state = GameState::Setup;
        GameState lastState = GameState::Setup;
        GameState nextTurnState = GameState::Startup;
        bool playerSetup = false;
    };
    /// Continues a saved game, whose board and players are already in place: the state is
    /// taken as it was, without the steps of entering it again, and its screen is shown.
    void Resume(const ResumePoint& point);
    ResumePoint Point() const { return {State(), LastState(), nextTurnState, PlayerSetup}; }
    /// Makes the player's next starting card and holds it for placing; nothing when none is left.
    void PlaceNextStartingCard(Data::Player& player);

protected:
    void SetInstance() override { SingletonMB::SetInstance(false, true); }
    void OnFirstFrame() override;
    void EnterState(GameState state) override;
    void LeaveState(GameState state) override;
    void UpdateState(GameState state) override;

private:
    Platform::Routine SetStateDelayed(GameState state);
    void ShowScreen(const Platform::Ref<Platform::Canvas>& screen);
    void DealStartingCards();
    void ShowHandOver();
    void ShowScreenOf(GameState state);
    /// Returns false when the hand-over ended the game (no quest hook then).
    bool HandOver();
    void QuestHook(GameState state);

    bool resetActivePlayer = false;
    GameState nextTurnState = GameState::Startup;
    Platform::RoutineHandle setStateRoutine;
};

}  // namespace Bagwright
