/*
 * Replaces the menus' part of the setup for development: it switches the wizard off, builds a
 * board of its own and installs it through BoardManager like a normal one. StartGame is a separate
 * step that moves the game's state machine on.
 */
#include "game/flow/dev_board_injector.h"

#include "framework/core/state_machine.h"
#include "game/data/game_state.h"
#include "game/flow/board_manager.h"
#include "game/flow/board_wizard.h"
#include "platform/scene/scene.h"

namespace Bagwright {

// Makes a board without a quest, so the game's quest handling leaves it alone. Unset decks are
// skipped.
std::unique_ptr<Data::Board> DevBoardInjector::BuildBoard() const {
    auto board = std::make_unique<Data::Board>();
    board->Deck = std::make_unique<Data::Deck>(GetName() + " deck", std::deque<Platform::Ref<const Data::Card>>{});
    for (const auto& deck : decks) {
        if (deck) board->Deck->Combine(*deck);
    }
    Data::Deck::Shuffle(*board->Deck, 1);
    board->Players = std::make_shared<Data::PlayerList>();
    std::unique_ptr<Data::Player> player = BoardWizard::CreatePlayer();
    player->Squires = squires;
    board->Players->push_back(std::move(player));
    return board;
}

void DevBoardInjector::Inject() {
    // Must come before setup ends, when Apply() would otherwise replace the injected board. The
    // flag belongs to the current wizard; one made after BoardWizard::Reset() is active again.
    BoardWizard::Instance().Active = false;
    Log("Injecting board...");
    BoardManager* manager = BoardManager::Instance();
    if (!manager) {
        LogError("Cannot inject a board: there is no BoardManager in the scene.");
        return;
    }
    manager->SetBoard(BuildBoard(), true);
    Log("Injected test board! Info:");
    manager->DumpBoardInfo();
}

void DevBoardInjector::StartGame() {
    // Whatever game manager the scene holds, it is the one state machine over GameState.
    auto* flow = GetScene().FindObjectOfType<Pellmont::Core::Interfaces::IStateMachine<GameState>>();
    if (!flow) {
        LogError("Cannot start the game: there is no game state machine in the scene.");
        return;
    }
    flow->SetState(GameState::InventorySelect);
}

}  // namespace Bagwright
