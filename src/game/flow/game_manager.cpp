/*
 * Moves a game from state to state and does the work that belongs to each change. Entering a state
 * shows its screen, deals the starting cards or hands the turn over; leaving one applies the setup
 * or closes a card placement; two states move on by themselves in UpdateState. HandOver stores the
 * state it picks in nextTurnState, and NextPlayerAction enters it, at once with one player or from
 * the hand-over screen with more. The board, turn and score managers hold the game's data and are
 * fetched on each use.
 */
#include "game/flow/game_manager.h"

#include "game/data/constants.h"
#include "game/data/player.h"
#include "game/flow/board_manager.h"
#include "game/flow/board_wizard.h"
#include "game/flow/score_manager.h"
#include "game/flow/turn_manager.h"
#include "game/screens/ui_screens_manager.h"
#include "game/screens/ui_start_turn.h"
#include "game/tableau/card.h"
#include "game/tableau/card_factory.h"
#include "game/tableau/card_placement.h"
#include "platform/services/game_services.h"

namespace Bagwright {
namespace {

// A missing board or deck counts as 0 cards, which HandOver reads as a deck run out.
int DeckCount() {
    BoardManager* boards = BoardManager::Instance();
    Data::Board* board = boards ? boards->Board() : nullptr;
    return board && board->Deck ? board->Deck->Count() : 0;
}

}  // namespace

void GameManager::OnFirstFrame() {
    // A state set before the first frame, such as a resumed game's, is left as it is.
    if (State() == GameState::Startup) SetState(GameState::Init);
}

// Init and InventorySelect are passed through without input. Every other state stays until
// something calls SetState. With no default case, a compiler can warn when a new state is missing
// here.
void GameManager::UpdateState(GameState state) {
    switch (state) {
        case GameState::Init: SetState(GameState::Setup); break;
        case GameState::InventorySelect: SetState(GameState::CardPlacement); break;
        case GameState::Startup:
        case GameState::Setup:
        case GameState::SquireSelect:
        case GameState::Story:
        case GameState::CardPlacement:
        case GameState::NextPlayer:
        case GameState::PlayerScoring:
        case GameState::GameOver:
        case GameState::DrawNextStory: break;
    }
}

void GameManager::ShowScreen(const Platform::Ref<Platform::Canvas>& screen) {
    UIScreensManager* screens = UIScreensManager::Instance();
    // A scene without screens (the simulator's) plays on without showing any.
    if (!screens) return;
    Platform::Canvas* canvas = screen.Get();
    if (!canvas) {
        // The error names the state being shown, and the screen already up stays there because
        // ChangeScreen is not reached.
        LogErrorIfUnset(canvas, "screen for " + Platform::EnumName(State()));
        return;
    }
    screens->ChangeScreen(*canvas);
}

void GameManager::EnterState(GameState state) {
    if (logStates) Log("Entering state <color=green>" + Platform::EnumName(state) + "</color>");
    bool questHook = true;
    switch (state) {
        case GameState::Startup:
        case GameState::Setup: break;
        case GameState::Init:
            Platform::GameServices::Current().Initialize();
            // The reset belongs to Init because leaving Setup, the next state, applies the wizard:
            // the setup has to be filled in after this.
            BoardWizard::Reset();
            break;
        case GameState::InventorySelect: DealStartingCards(); break;
        // When HandOver ends the game it has already entered GameOver from inside this call.
        // Running the NextPlayer hook afterwards could then queue a scoring round for a finished
        // game, so it is skipped.
        case GameState::NextPlayer: questHook = HandOver(); break;
        case GameState::DrawNextStory:
            // With 0 or 1 cards left no pile is chosen: the story card covers pile 0 and the
            // hand-over follows one frame later.
            if (DeckCount() >= 2) {
                ShowScreen(drawNextStoryScreen);
            } else {
                BoardManager::Instance()->ClearCurrentStory(0);
                // Not kept in setStateRoutine: a later SetStateNextFrame must not cancel it.
                StartRoutine(SetStateDelayed(GameState::NextPlayer));
            }
            break;
        case GameState::SquireSelect:
        case GameState::Story:
        case GameState::CardPlacement:
        case GameState::PlayerScoring:
        case GameState::GameOver: ShowScreenOf(state); break;
    }
    if (questHook) QuestHook(state);
}

void GameManager::ShowScreenOf(GameState state) {
    switch (state) {
        case GameState::SquireSelect: ShowScreen(squireSelectScreen); break;
        case GameState::Story: ShowScreen(storyScreen); break;
        case GameState::CardPlacement:
            // The score is counted before the tableau appears, so the screen opens on the current
            // total.
            if (Data::Player* player = TurnManager::Instance()->ActivePlayer())
                ScoreManager::Instance()->UpdatePlayerScore(*player);
            ShowScreen(tableauScreen);
            break;
        // Reached only from Resume. EnterState goes through HandOver instead, which would pass the
        // turn on a second time in a continued game.
        case GameState::NextPlayer: ShowHandOver(); break;
        case GameState::PlayerScoring: ShowScreen(gameEndTableau); break;
        case GameState::GameOver: ShowScreen(gameOverScreen); break;
        case GameState::DrawNextStory: ShowScreen(drawNextStoryScreen); break;
        case GameState::Startup:
        case GameState::Init:
        case GameState::Setup:
        case GameState::InventorySelect: break;
    }
}

void GameManager::Resume(const ResumePoint& point) {
    // A change still pending from before would run on the next frame and replace the restored
    // state.
    if (setStateRoutine) StopRoutine(setStateRoutine);
    setStateRoutine = {};
    RestoreState(point.state, point.lastState);
    // Must be set before ShowScreenOf: a one-player game saved at NextPlayer enters this state at
    // once from ShowHandOver.
    nextTurnState = point.nextTurnState;
    PlayerSetup = point.playerSetup;
    resetActivePlayer = false;
    ShowScreenOf(point.state);
}

void GameManager::LeaveState(GameState state) {
    switch (state) {
        case GameState::Setup:
            BoardWizard::Instance().Apply();
            TurnManager::Instance()->SetActivePlayer(0);
            // Opens the setup round, which HandOver closes when the last player passes the turn
            // on.
            PlayerSetup = true;
            break;
        case GameState::CardPlacement: {
            Data::Player* player = TurnManager::Instance()->ActivePlayer();
            // The queue is empty once the last starting card has been taken out for placing, so
            // leaving the state with nothing queued ends the player's starting phase.
            if (player && player->IsPlacingStartingCards && player->StartingCards.empty())
                player->IsPlacingStartingCards = false;
            // The option chosen for this card must not carry over to the next one. This also runs
            // when loot is put back, so the option has to be chosen again.
            CardPlacement::Instance()->ClearActiveRequirement();
            if (player) ScoreManager::Instance()->UpdatePlayerScore(*player);
            break;
        }
        case GameState::Startup:
        case GameState::Init:
        case GameState::SquireSelect:
        case GameState::InventorySelect:
        case GameState::Story:
        case GameState::NextPlayer:
        case GameState::PlayerScoring:
        case GameState::GameOver:
        case GameState::DrawNextStory: break;
    }
}

void GameManager::QuestHook(GameState state) {
    BoardManager* boards = BoardManager::Instance();
    Data::Board* board = boards ? boards->Board() : nullptr;
    // A game without a quest has nothing to tell, and both moments below report the total of
    // player 0, whoever's turn it was.
    if (!board || !board->Quest) return;
    Data::Player* first = boards->PlayerCount() > 0 ? boards->GetPlayer(0) : nullptr;
    if (!first) return;
    // The quest's record answers the two moments the flow tells it of: the end of a turn (which
    // may end a turn-count game early) and the end of the game (which stores a better medal).
    if (state == GameState::NextPlayer) {
        // The change waits a frame because HandOver may already have entered the next state within
        // this same call, as it does with one player. Scoring then replaces that state instead of
        // being overtaken by it.
        if (board->Quest->OnTurnEnded(ScoreManager::TotalOf(*first))) SetStateNextFrame(GameState::PlayerScoring);
    } else if (state == GameState::GameOver) {
        board->Quest->OnGameOver(*first, ScoreManager::TotalOf(*first));
    }
}

// ---- Starting cards ----------------------------------------------------------------------

void GameManager::DealStartingCards() {
    Data::Player* player = TurnManager::Instance()->ActivePlayer();
    if (!player) {
        LogError("No active player to deal the starting cards to.");
        return;
    }
    for (int i = 0; i < Constants::Rules::StartingCards; ++i) {
        // A draw that gives no card adds nothing, so the queue may end up shorter than the rule
        // asks.
        if (const Data::Card* card = BoardManager::Instance()->DrawCardNoInstance())
            player->StartingCards.push(Platform::Ref<const Data::Card>(card));
    }
    // Only the first card is made here; the others follow through its OnPlaced callback.
    // UpdateState then moves the game on to CardPlacement.
    PlaceNextStartingCard(*player);
    player->IsPlacingStartingCards = true;
}

void GameManager::PlaceNextStartingCard(Data::Player& player) {
    if (player.StartingCards.empty()) return;
    const Data::Card* data = player.StartingCards.front().Get();
    // The card leaves the queue before it is made, so the emptiness test below asks whether
    // another follows. With two cards, the first sees one left and is finalized on locking;
    // placing it makes the second, which sees none and waits locked for the end of the turn.
    player.StartingCards.pop();
    if (!data) return;
    Card* card = CardFactory::Instance()->CreateCard(*data, true);
    if (!card) return;
    // Each further starting card appears once the one before it is placed.
    if (!player.StartingCards.empty()) card->OnLocked.Add(*card, &Card::FinalizePlacement);
    // The callback runs after this function has returned, so it keeps a Ref and tests it rather
    // than holding the bare reference.
    Platform::Ref<Data::Player> owner(&player);
    card->OnPlaced.Add([this, owner] {
        if (Data::Player* p = owner.Get()) PlaceNextStartingCard(*p);
    });
}

// ---- Hand-over ---------------------------------------------------------------------------

bool GameManager::HandOver() {
    TurnManager& turns = *TurnManager::Instance();
    const int i = turns.ActivePlayerIndex();
    const int playerCount = BoardManager::Instance()->PlayerCount();
    // With three players the setup round ends as index 2 hands over, so the choice below already
    // starts normal play.
    if (PlayerSetup && i == turns.PlayersCount() - 1) PlayerSetup = false;
    // The last player has been scored, so there is nobody left to hand over to.
    if (LastState() == GameState::PlayerScoring && i == playerCount - 1) {
        SetState(GameState::GameOver);
        return false;
    }
    GameState next;
    if (PlayerSetup) {
        next = GameState::SquireSelect;
    } else if (DeckCount() >= 1) {
        next = GameState::Story;
    } else {
        // Scoring starts from player 0, whoever drew the last story. With two players, arriving
        // from DrawNextStory sets the flag and activates index 0; after that score LastState is
        // PlayerScoring, the flag drops and index 1 follows; after that the test above ends the
        // game.
        next = GameState::PlayerScoring;
        if (i < playerCount - 1 || LastState() == GameState::DrawNextStory)
            resetActivePlayer = LastState() == GameState::DrawNextStory;
    }
    // Stored before ShowHandOver, which enters it immediately when there is only one player.
    nextTurnState = next;
    if (resetActivePlayer) {
        turns.SetActivePlayer(0);
    } else {
        turns.ActivateNextPlayer();
    }
    ShowHandOver();
    return true;
}

void GameManager::ShowHandOver() {
    // A lone player needs no hand-over screen, so the next state is entered while NextPlayer is
    // still being entered.
    if (TurnManager::Instance()->PlayersCount() < 2) {
        NextPlayerAction();
        return;
    }
    // Without screens the game waits for StartTurn alone.
    if (!UIScreensManager::Instance()) return;
    ShowScreen(startTurnScreen);
    Platform::Canvas* screen = startTurnScreen.Get();
    if (UIStartTurn* handOver = screen ? screen->GetComponentInChildren<UIStartTurn>(true) : nullptr) {
        handOver->SetStartTurnAction([this] { NextPlayerAction(); });
    } else {
        LogError("The hand-over screen has no UIStartTurn; the next player cannot start.");
    }
}

// ---- Delayed changes ---------------------------------------------------------------------

void GameManager::SetStateNextFrame(GameState state) {
    // The latest request wins: asking for Story and then PlayerScoring in one frame enters only
    // PlayerScoring.
    if (setStateRoutine) StopRoutine(setStateRoutine);
    setStateRoutine = StartRoutine(SetStateDelayed(state));
}

bool GameManager::HasPendingStateChange() const {
    // The scene is asked as well, since holding a handle does not prove that its routine still
    // runs.
    return setStateRoutine && GetScene().IsRoutineRunning(setStateRoutine);
}

Platform::Routine GameManager::SetStateDelayed(GameState state) {
    // Control goes back to the caller here, so a state change in progress finishes before the next
    // one begins.
    co_await Platform::NextFrame{};
    SetState(state);
    setStateRoutine = {};
}

}  // namespace Bagwright
