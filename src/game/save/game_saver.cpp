#include "game/save/game_saver.h"

#include "game/flow/board_wizard.h"

#include "framework/core/event_dispatcher.h"
#include "game/flow/board_manager.h"
#include "game/flow/board_wizard.h"
#include "game/flow/game_manager.h"
#include "game/flow/morph_rune_choice.h"
#include "game/flow/score_manager.h"
#include "game/flow/turn_manager.h"
#include "game/save/game_capture.h"
#include "game/save/save_notice.h"
#include "game/save/saved_game_json.h"
#include "game/screens/ui_morph_rune_screen.h"
#include "game/screens/ui_screens_manager.h"
#include "game/tableau/card_placed_event.h"

namespace Bagwright {

using Pellmont::Events::EventDelegate;
using Pellmont::Events::EventDispatcher;

namespace {

// A morph rune's choice is open until its screen is left, or, without screens, while the
// scored player has a rune not chosen for.
bool ChoosingRune(const GameManager& game) {
    const UIScreensManager* screens = UIScreensManager::Instance();
    const Platform::Canvas* shown = screens ? screens->CurrentScreen() : nullptr;
    if (shown && shown->GetComponent<UIMorphRuneScreen>()) return true;
    if (game.State() != GameState::PlayerScoring) return false;
    const ScoreManager* scores = ScoreManager::Instance();
    const Data::Item* rune = scores ? scores->morphRune.Get() : nullptr;
    const TurnManager* turns = TurnManager::Instance();
    const Data::Player* player = turns ? turns->ActivePlayer() : nullptr;
    return rune && player && MorphRuneChoice::NextUnchosen(*player, *rune);
}

// The flow waits for a player here, with nothing of a step left to run.
bool Settled(const GameManager& game) {
    if (game.HasPendingStateChange() || ChoosingRune(game)) return false;
    switch (game.State()) {
        case GameState::SquireSelect:
        case GameState::Story:
        case GameState::NextPlayer:
        case GameState::PlayerScoring:
        case GameState::GameOver: return true;
        case GameState::CardPlacement: {
            // Only the starting cards: a loot card taken can still go back to its pile.
            const TurnManager* turns = TurnManager::Instance();
            const Data::Player* player = turns ? turns->ActivePlayer() : nullptr;
            return player && player->IsPlacingStartingCards;
        }
        case GameState::DrawNextStory: {
            // With fewer than two cards the flow moves the story itself, a frame later.
            const BoardManager* boards = BoardManager::Instance();
            const Data::Board* board = boards ? boards->Board() : nullptr;
            return board && board->Deck && board->Deck->Count() >= 2;
        }
        case GameState::Startup:
        case GameState::Init:
        case GameState::Setup:
        case GameState::InventorySelect: break;
    }
    return false;
}

}  // namespace

void GameSaver::SafeInitialize() {
    if (!fileChosen) SetFile(Save::SaveFile::ForPreferences());
    PMBehaviour::SafeInitialize();
}

void GameSaver::SetFile(Save::SaveFile file) {
    fileChosen = true;
    writer.reset();
    if (file.Enabled()) writer = std::make_unique<Save::SaveWriter>(std::move(file));
}

void GameSaver::Flush() {
    if (writer) writer->Flush();
    ReportWriteErrors();
}

void GameSaver::ReportWriteErrors() {
    if (!writer) return;
    if (const std::string errors = writer->TakeErrors(); !errors.empty()) {
        LogError(errors);
        SaveTroubles::Report(TroubleOfWriteError(errors));
    }
}

void GameSaver::AddEventListeners() {
    Hold(EventDispatcher::Subscribe(EventDelegate<GameStateChangedEvent>::Of<&GameSaver::StateChanged>(this)));
    Hold(EventDispatcher::Subscribe(EventDelegate<CardPlacedEvent>::Of<&GameSaver::CardPlaced>(this)));
}

void GameSaver::StateChanged(const GameStateChangedEvent& e) {
    // The guided game is never saved, so a game saved before it stays as it was; once it has
    // begun, this scene saves nothing, even after Skip has cleared the setup.
    if (Guided()) {
        dirty = false;
        return;
    }
    if (e.LastState == GameState::GameOver) {
        // The finished game has been seen through; from here on it is gone.
        dirty = false;
        gameOver = false;
        if (writer) writer->Remove();
        return;
    }
    // Leaving the setup starts a game; until then there is nothing to save.
    dirty = dirty || (e.State != GameState::Startup && e.State != GameState::Init && e.State != GameState::Setup);
}

void GameSaver::OnDestroy() {
    // Closing on the game-over screen ends the game; closed or killed earlier, it goes on.
    if (writer && gameOver) writer->Remove();
    PMBehaviour::OnDestroy();
}

void GameSaver::CardPlaced(const CardPlacedEvent&) { dirty = !Guided(); }

bool GameSaver::Guided() {
    guided = guided || BoardWizard::Instance().Guided;
    return guided;
}

int GameSaver::SquiresRecruited() const {
    const BoardManager* boards = BoardManager::Instance();
    const Data::PlayerList* players = boards ? boards->GetPlayers() : nullptr;
    int count = 0;
    if (players) {
        for (const auto& p : *players) count += static_cast<int>(p->Squires.size());
    }
    return count;
}

size_t GameSaver::RunesChosen() const {
    // Runes are only ever chosen in the scoring.
    const GameManager* game = GameManager::Instance();
    if (!game || game->State() != GameState::PlayerScoring) return runes;
    const BoardManager* boards = BoardManager::Instance();
    const Data::PlayerList* players = boards ? boards->GetPlayers() : nullptr;
    size_t count = 0;
    if (players) {
        for (const auto& p : *players) count += Save::ChosenRunes(*p).size();
    }
    return count;
}

bool GameSaver::SaveIfSettled() {
    const GameManager* game = GameManager::Instance();
    if (!game || !writer || !Settled(*game) || Guided()) return false;
    const std::optional<Save::SavedGame> captured = Save::CaptureGame();
    if (!captured) return false;
    writer->Write(Save::WriteSavedGameJson(*captured));
    dirty = false;
    ++writes;
    return true;
}

void GameSaver::OnAfterFrame() {
    if (Guided()) return;
    if (const GameManager* game = GameManager::Instance()) gameOver = game->State() == GameState::GameOver;
    // A squire recruited on the squire screen is a step without a change of state.
    const int recruited = SquiresRecruited();
    if (recruited != squires) {
        squires = recruited;
        dirty = true;
    }
    // So is a morph rune given its choice, saved once its screen is left.
    const size_t chosen = RunesChosen();
    if (chosen != runes) {
        runes = chosen;
        dirty = true;
    }
    if (dirty) SaveIfSettled();
    ReportWriteErrors();
}

}  // namespace Bagwright
