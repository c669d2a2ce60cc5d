#include "game/sim/headless_player.h"

#include "game/flow/board_manager.h"
#include "game/flow/game_manager.h"
#include "game/screens/ui_morph_rune_screen.h"
#include "game/screens/ui_screens_manager.h"
#include "game/screens/ui_set_morph_rune_button.h"
#include "game/screens/ui_start_turn.h"
#include "game/tableau/card.h"
#include "game/tableau/card_placement.h"
#include "game/tableau/selection_manager.h"
#include "game/flow/turn_manager.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

namespace Bagwright {

void HeadlessPlayer::OnFrame() {
    GameManager* game = GameManager::Instance();
    // A change already asked for (a quest ending the game) comes before anything a player does.
    if (!game || !choices.Stats().stuck.empty() || game->HasPendingStateChange()) return;
    switch (game->State()) {
        case GameState::Setup:
            if (setupDone) {
                PressHandOver();
            } else {
                FillSetup();
            }
            break;
        case GameState::SquireSelect:
            RecruitSquire();
            break;
        case GameState::Story:
            FaceStory();
            break;
        case GameState::CardPlacement:
            PlaceCard();
            break;
        case GameState::DrawNextStory:
            ChoosePile();
            break;
        case GameState::NextPlayer:
            PressHandOver();
            break;
        case GameState::PlayerScoring:
            Score();
            break;
        default:
            break;
    }
}

void HeadlessPlayer::Score() {
    UIScreensManager* screens = UIScreensManager::Instance();
    Platform::Canvas* shown = screens ? screens->CurrentScreen() : nullptr;
    if (shown && shown->GetComponent<UIMorphRuneScreen>()) {
        ChooseMorphRune();
        screens->Back();  // the screen's Done: the scoring screen looks for the next rune
        return;
    }
    GameManager::Instance()->SetState(GameState::NextPlayer);
}

void HeadlessPlayer::ChooseMorphRune() {
    const UIMorphRuneScreen* screen = UIScreensManager::Instance()->CurrentScreen()->GetComponent<UIMorphRuneScreen>();
    std::vector<UISetMorphRuneButton*> entries;
    for (const auto& element : screen->ListElements()) {
        UISetMorphRuneButton* entry = element ? element->GetComponent<UISetMorphRuneButton>() : nullptr;
        if (entry && entry->EntryItem() && entry->Rune()) entries.push_back(entry);
    }
    const int pick = choices.MorphRuneEntry(entries);
    if (pick < 0) return;
    UISetMorphRuneButton& entry = *entries[static_cast<size_t>(pick)];
    if (Platform::Button* button = entry.GetComponent<Platform::Button>()) {
        button->Click();
    } else {
        entry.SetDataAndImage();
    }
}

// ---- Setup, hand-over, squires -----------------------------------------------------------

void HeadlessPlayer::FillSetup() {
    GameManager& game = *GameManager::Instance();
    BoardWizard& wizard = BoardWizard::Instance();
    setupDone = true;
    if (const Data::Quest* quest = settings.quest.Get()) {
        // The campaign path: the quest list, the quest's details, Start.
        wizard.SelectCampaign();
        wizard.SelectQuest(*quest);
        if (!wizard.StartQuest()) {
            choices.Stuck("the quest could not be started");
            return;
        }
        game.SetState(GameState::SquireSelect);
        return;
    }
    // The ordinary path: player count, decks, squire variant, then Start on the summary.
    wizard.SelectOrdinaryGame(settings.players);
    std::vector<Platform::Ref<const Data::Deck>> decks;
    using Selection = BoardWizard::DeckSelection;
    if (settings.decks != Selection::Glimmerfall) decks.push_back(settings.baseDeck);
    if (settings.decks != Selection::Bagwright) decks.push_back(settings.expansionDeck);
    wizard.SelectDecks(settings.decks, std::move(decks));
    wizard.StackingVariant = settings.stacking;
    if (wizard.PlayerCount() < 2) {
        game.SetState(GameState::SquireSelect);
        return;
    }
    // With several players the summary hands over to the first player before squire choice.
    Platform::Canvas* screen = game.startTurnScreen.Get();
    UIStartTurn* handOver = screen ? screen->GetComponentInChildren<UIStartTurn>(true) : nullptr;
    UIScreensManager* screens = UIScreensManager::Instance();
    if (!handOver || !screens) {
        choices.Stuck("the scene has no hand-over screen to start a game of several players");
        return;
    }
    handOver->SetStartTurnAction([] {
        if (GameManager* g = GameManager::Instance()) g->SetState(GameState::SquireSelect);
    });
    screens->ChangeScreen(*screen);
}

void HeadlessPlayer::PressHandOver() {
    GameManager& game = *GameManager::Instance();
    Platform::Canvas* screen = game.startTurnScreen.Get();
    if (!screen || !screen->Enabled()) return;
    UIStartTurn* handOver = screen->GetComponentInChildren<UIStartTurn>(true);
    if (Platform::Button* button = handOver ? handOver->startTurn.Get() : nullptr) button->Click();
}

void HeadlessPlayer::RecruitSquire() {
    TurnManager* turns = TurnManager::Instance();
    Data::Player* player = turns ? turns->ActivePlayer() : nullptr;
    if (!player) return;
    const Data::Squire* squire = choices.SquireToRecruit();
    if (!squire) return;
    player->Squires.emplace_back(squire);
    // The stacking variant recruits a second squire on the same screen.
    if (BoardWizard::Instance().StackingVariant && player->Squires.size() <= 1) return;
    GameManager::Instance()->SetState(GameState::InventorySelect);
}

// ---- The story, placing, the pile --------------------------------------------------------

void HeadlessPlayer::FaceStory() {
    GameManager& game = *GameManager::Instance();
    CardPlacement& placement = *CardPlacement::Instance();
    const StoryDecision decision = choices.FaceStory();
    placement.ClearActiveRequirement();
    if (!decision.take) {
        HeadlessPlayerStats& stats = choices.Stats();
        ++stats.passes;
        if (decision.forced != StoryDecision::Forced::No) ++stats.forcedPasses;
        if (decision.forced == StoryDecision::Forced::NoOptionMet) ++stats.noOptionPasses;
        game.SetState(GameState::DrawNextStory);
        return;
    }
    // As the story screen does: the option first, then the pile.
    const Data::Story* story = BoardManager::Instance()->GetCurrentStory();
    placement.SetActiveRequirement(story->Requirements()[static_cast<size_t>(decision.option)]);
    if (!BoardManager::Instance()->TakeLoot(decision.pile)) {
        choices.Stuck("the loot pile " + std::to_string(decision.pile) + " gave no card");
        return;
    }
    ++choices.Stats().lootTaken;
    game.SetState(GameState::CardPlacement);
}

void HeadlessPlayer::PlaceCard() {
    SelectionManager* selection = SelectionManager::Instance();
    Card* card = selection ? dynamic_cast<Card*>(selection->Current()) : nullptr;
    if (card && !card->IsLocked()) {
        Pose pose;
        if (!choices.PoseCard(*card, pose)) return;
        if (OnConfirm) OnConfirm(*card);
        card->LockPlacement();
        // Locking a starting card with a successor places it at once and brings the next.
        if (selection->Current() != card) return;
    }
    EndTurn();
}

void HeadlessPlayer::EndTurn() {
    GameManager& game = *GameManager::Instance();
    game.SetState(game.LastState() == GameState::Story ? GameState::DrawNextStory
                                                       : GameState::NextPlayer);
}

void HeadlessPlayer::ChoosePile() {
    const int pile = choices.PileToCover();
    if (pile < 0) return;
    BoardManager::Instance()->ClearCurrentStory(pile);
    GameManager::Instance()->SetState(GameState::NextPlayer);
}

}  // namespace Bagwright
