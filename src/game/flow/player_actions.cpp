/*
 * Turns a player's decisions into changes on the board or player, then asks the game manager for
 * the state that follows. A story turn runs through ChooseOption, TakeLoot, ConfirmPose and
 * EndTurn, or through Pass, and both ways lead to CoverPile and the hand-over. Most actions check
 * first and change the state last, so a refused action leaves the game where it stood.
 */
#include "game/flow/player_actions.h"

#include "game/data/player.h"
#include "game/data/squire.h"
#include "game/data/story.h"
#include "game/flow/board_manager.h"
#include "game/flow/board_wizard.h"
#include "game/flow/game_manager.h"
#include "game/flow/morph_rune_choice.h"
#include "game/flow/score_manager.h"
#include "game/flow/turn_manager.h"
#include "game/tableau/card.h"
#include "game/tableau/card_placement.h"
#include "platform/log/log.h"

namespace Bagwright::Actions {
namespace {

void Enter(GameState state) {
    // Without a game manager the change of state is dropped, while the action's own result stands.
    if (GameManager* game = GameManager::Instance()) game->SetState(state);
}

Data::Player* ActivePlayer() {
    TurnManager* turns = TurnManager::Instance();
    return turns ? turns->ActivePlayer() : nullptr;
}

}  // namespace

Recruited RecruitSquire(const Data::Squire& squire) {
    Data::Player* player = ActivePlayer();
    if (!player) return Recruited::No;
    // Added before the count is tested: in the stacking variant the first squire makes the size 1
    // and the player stays, the second makes it 2 and the game moves on.
    player->Squires.emplace_back(&squire);
    Platform::Log::Message("Adding Squire:" + squire.GetName());
    // The stacking variant recruits a second squire on the same screen.
    if (BoardWizard::Instance().StackingVariant && player->Squires.size() <= 1) return Recruited::AnotherToCome;
    Enter(GameState::InventorySelect);
    return Recruited::Done;
}

void ConfirmPose(Card& card) { card.LockPlacement(); }

bool LayStartingCard(int pile) {
    BoardManager* boards = BoardManager::Instance();
    if (!boards || !boards->TakeLoot(pile)) return false;
    Enter(GameState::CardPlacement);
    return true;
}

bool ChooseOption(int option) {
    BoardManager* boards = BoardManager::Instance();
    const Data::Story* story = boards ? boards->GetCurrentStory() : nullptr;
    const int count = story ? static_cast<int>(story->Requirements().size()) : 0;
    // Only options 0 and 1 can be chosen, even if a story lists more. Without a story the count is
    // 0, so every option is refused.
    if (option < 0 || option >= count || option >= 2) {
        Platform::Log::Error("Invalid requirement index: " + std::to_string(option));
        return false;
    }
    const Data::ItemRequirement& requirement = story->Requirements()[static_cast<size_t>(option)];
    const Data::Player* player = ActivePlayer();
    if (!player || !requirement.IsSatisfiedBy(*player)) {
        Platform::Log::Error("Player inventory doesn't satisfy the selected requirement!");
        return false;
    }
    // Set only after all checks, so a refusal keeps any earlier choice. It holds until the game
    // manager leaves CardPlacement.
    if (CardPlacement* placement = CardPlacement::Instance()) placement->SetActiveRequirement(requirement);
    return true;
}

bool TakeLoot(int pile) {
    BoardManager* boards = BoardManager::Instance();
    if (!boards || !boards->TakeLoot(pile)) return false;
    Enter(GameState::CardPlacement);
    return true;
}

bool PutBackLoot() {
    BoardManager* boards = BoardManager::Instance();
    GameManager* game = GameManager::Instance();
    // The board is asked last because that call moves the card; in any other state nothing is
    // touched.
    if (!boards || !game || game->State() != GameState::CardPlacement || !boards->PutBackLoot()) return false;
    game->SetState(GameState::Story);
    return true;
}

void Pass() { Enter(GameState::DrawNextStory); }

void CoverPile(int pile) {
    // The pile is covered before the state changes, because entering NextPlayer counts the deck to
    // decide whether play goes on or scoring starts.
    if (BoardManager* boards = BoardManager::Instance()) boards->ClearCurrentStory(pile);
    Enter(GameState::NextPlayer);
}

void EndTurn() {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    // During placement, LastState tells what the card was: Story means loot, so the story card
    // must still cover a pile; InventorySelect means starting cards, so the turn passes directly.
    game->SetState(game->LastState() == GameState::Story ? GameState::DrawNextStory : GameState::NextPlayer);
}

void StartTurn() {
    // Enters the state stored by the last hand-over, so one must have taken place first.
    if (GameManager* game = GameManager::Instance()) game->NextPlayerAction();
}

void ChooseMorphRune(Item& rune, const Data::Item& chosen, const Data::Item* runeRecord) {
    MorphRuneChoice::TurnInto(rune, chosen, runeRecord);
    // The total as the rune now stands, for whoever reads it next.
    ScoreManager* scores = ScoreManager::Instance();
    if (Data::Player* player = ActivePlayer(); player && scores) scores->UpdatePlayerScore(*player);
}

// The hand-over sees that it came from PlayerScoring and picks the next player's scoring or the
// end of the game.
void GoOnAfterScoring() { Enter(GameState::NextPlayer); }

}  // namespace Bagwright::Actions
