/*
 * Answers, once a frame, what the game manager's current state asks of a player, and leaves the
 * result to be seen on a later frame. What to do is decided by BotChoices; the code here carries
 * it out through Actions, the board wizard or a button's click. When there is no UIScreensManager,
 * it does the hand-over and the rune choice itself. Two flags carry the setup from one frame to
 * the next, and a non-empty stuck text in the stats ends the answering.
 */
#include "game/sim/headless_player.h"

#include <utility>

#include "game/flow/board_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/morph_rune_choice.h"
#include "game/flow/score_manager.h"
#include "game/flow/player_actions.h"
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
            // The first frame in Setup fills it in. With several players the state is still Setup
            // afterwards, and the hand-over is then what it waits for.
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
        case GameState::Startup:
        case GameState::Init:
        case GameState::InventorySelect:
        case GameState::GameOver:
            break;
    }
}

// Runs again on each frame spent in PlayerScoring and takes one step: one rune, or going on.
// Without screens it goes on only once ChooseNextRune finds no rune; with screens, whenever the
// rune screen is not the one shown.
void HeadlessPlayer::Score() {
    UIScreensManager* screens = UIScreensManager::Instance();
    if (!screens) {
        // Without screens the runes are chosen for one a frame, as the rune screen shows them.
        if (!ChooseNextRune()) Actions::GoOnAfterScoring();
        return;
    }
    Platform::Canvas* shown = screens->CurrentScreen();
    if (shown && shown->GetComponent<UIMorphRuneScreen>()) {
        ChooseMorphRune();
        screens->Back();  // the screen's Done: the scoring screen looks for the next rune
        return;
    }
    Actions::GoOnAfterScoring();
}

bool HeadlessPlayer::ChooseNextRune() {
    const ScoreManager* scores = ScoreManager::Instance();
    const Data::Item* record = scores ? scores->morphRune.Get() : nullptr;
    TurnManager* turns = TurnManager::Instance();
    Data::Player* player = turns ? turns->ActivePlayer() : nullptr;
    Item* rune = record && player ? MorphRuneChoice::NextUnchosen(*player, *record) : nullptr;
    if (!rune) return false;
    // Marked before the pick and whatever it turns out to be: with an empty list pick is -1 and
    // nothing is chosen, and an unmarked rune would come up again on the next frame, holding up
    // the scoring.
    MorphRuneChoice::MarkChosen(*rune);
    const std::vector<const Data::Item*> entries = MorphRuneChoice::Offered(record);
    const int pick = choices.MorphRuneEntry(*rune, entries, record);
    if (pick >= 0) Actions::ChooseMorphRune(*rune, *entries[static_cast<size_t>(pick)], record);
    return true;
}

// Score has just found this component on the current screen, so the chain below is followed
// without null checks; another caller would need the same test first.
void HeadlessPlayer::ChooseMorphRune() {
    const UIMorphRuneScreen* screen = UIScreensManager::Instance()->CurrentScreen()->GetComponent<UIMorphRuneScreen>();
    std::vector<const Data::Item*> entries;
    Item* rune = nullptr;
    const Data::Item* runeRecord = nullptr;
    for (const auto& element : screen->ListElements()) {
        UISetMorphRuneButton* entry = element ? element->GetComponent<UISetMorphRuneButton>() : nullptr;
        // Elements that are no complete rune entry are left out, so pick counts the entries kept
        // here and not the elements of the screen's list.
        if (!entry || !entry->EntryItem() || !entry->Rune()) continue;
        entries.push_back(entry->EntryItem());
        // Overwritten by each entry, so the last one decides: the list is taken to offer choices
        // for one rune only.
        rune = entry->Rune();
        runeRecord = entry->morphRuneData.Get();
    }
    if (!rune) return;
    const int pick = choices.MorphRuneEntry(*rune, entries, runeRecord);
    if (pick >= 0) Actions::ChooseMorphRune(*rune, *entries[static_cast<size_t>(pick)], runeRecord);
}

// ---- Setup, hand-over, squires -----------------------------------------------------------

void HeadlessPlayer::FillSetup() {
    GameManager& game = *GameManager::Instance();
    BoardWizard& wizard = BoardWizard::Instance();
    // Set before anything can fail, so the setup is filled in once and a failed start is not tried
    // again.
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
    if (!UIScreensManager::Instance()) {
        // The state is left at Setup; PressHandOver finds this flag on a later frame and moves on
        // to the squires.
        startOnHandOver = true;
        return;
    }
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
    if (!UIScreensManager::Instance()) {
        // No screen to wait on: a game of several players waits in these states for the button.
        if (game.State() == GameState::Setup) {
            // The flag is read and cleared in one go, so the hand-over happens once; while it is
            // not set, Setup is left alone.
            if (std::exchange(startOnHandOver, false)) game.SetState(GameState::SquireSelect);
        } else if (TurnManager::Instance()->PlayersCount() >= 2) {
            Actions::StartTurn();
        }
        return;
    }
    Platform::Canvas* screen = game.startTurnScreen.Get();
    if (!screen || !screen->Enabled()) return;
    UIStartTurn* handOver = screen->GetComponentInChildren<UIStartTurn>(true);
    if (Platform::Button* button = handOver ? handOver->startTurn.Get() : nullptr) button->Click();
}

void HeadlessPlayer::RecruitSquire() {
    TurnManager* turns = TurnManager::Instance();
    if (!turns || !turns->ActivePlayer()) return;
    if (const Data::Squire* squire = choices.SquireToRecruit()) Actions::RecruitSquire(*squire);
}

// ---- The story, placing, the pile --------------------------------------------------------

void HeadlessPlayer::FaceStory() {
    CardPlacement& placement = *CardPlacement::Instance();
    const StoryDecision decision = choices.FaceStory();
    // Cleared whether the bot passes or takes, and ahead of ChooseOption, so that it cannot wipe
    // out what the option sets up.
    placement.ClearActiveRequirement();
    if (!decision.take) {
        // The counters nest: a pass with no option met adds one to all three, a pass for lack of
        // room to passes and forcedPasses, and a pass by choice to passes alone.
        HeadlessPlayerStats& stats = choices.Stats();
        ++stats.passes;
        if (decision.forced != StoryDecision::Forced::No) ++stats.forcedPasses;
        if (decision.forced == StoryDecision::Forced::NoOptionMet) ++stats.noOptionPasses;
        Actions::Pass();
        return;
    }
    // As the story screen does: the option first, then the pile.
    if (!Actions::ChooseOption(decision.option)) {
        choices.Stuck("the story's option " + std::to_string(decision.option) + " could not be chosen");
        return;
    }
    // The option is already chosen by now, so a pile that gives no card is not answered with a
    // pass but leaves the player stuck.
    if (!Actions::TakeLoot(decision.pile)) {
        choices.Stuck("the loot pile " + std::to_string(decision.pile) + " gave no card");
        return;
    }
    ++choices.Stats().lootTaken;
}

void HeadlessPlayer::PlaceCard() {
    SelectionManager* selection = SelectionManager::Instance();
    Card* card = selection ? dynamic_cast<Card*>(selection->Current()) : nullptr;
    if (card && !card->IsLocked()) {
        Pose pose;
        if (!choices.PoseCard(*card, pose)) return;
        if (OnConfirm) OnConfirm(*card);
        Actions::ConfirmPose(*card);
        // Locking a starting card with a successor places it at once and brings the next.
        if (selection->Current() != card) return;
    }
    // Reached with no card selected, with one locked earlier, or with the card just confirmed
    // still selected. When a next starting card has taken its place, the return above leaves that
    // one to a later frame.
    EndTurn();
}

void HeadlessPlayer::EndTurn() { Actions::EndTurn(); }

void HeadlessPlayer::ChoosePile() {
    const int pile = choices.PileToCover();
    if (pile >= 0) Actions::CoverPile(pile);
}

}  // namespace Bagwright
