/*
 * Stores the chosen decks in BoardWizard, then moves on to NextScreen. The lock lives in the
 * buttons alone, so UpdateUI has to run before the screen takes touches.
 */
#include "game/screens/ui_deck_selection_screen.h"

#include "game/flow/achievement_manager.h"
#include "game/flow/board_wizard.h"
#include "game/screens/ui_screens_manager.h"
#include "platform/scene/game_object.h"

namespace Bagwright {

using Selection = BoardWizard::DeckSelection;

void UIDeckSelectionScreen::UpdateUI() {
    AchievementManager* achievements = AchievementManager::Instance();
    // Needs the manager, the earned unlock and the deck itself: with the unlock but no expansion
    // deck, both choices stay disabled.
    const bool unlocked = achievements && achievements->GlimmerfallUnlocked() && GlimmerfallDeck;
    for (const auto& button : {glimmerfallDeckButton, combinedDeckButton}) {
        if (Platform::Button* b = button.Get()) b->SetInteractable(unlocked);
    }
    if (Platform::TextLabel* tip = glimmerfallUnlockTip.Get()) tip->GetGameObject().SetActive(!unlocked);
}

void UIDeckSelectionScreen::SetBagwright() {
    BoardWizard::Instance().SelectDecks(Selection::Bagwright, {BagwrightDeck});
    Next();
}

void UIDeckSelectionScreen::SetGlimmerfall() {
    BoardWizard::Instance().SelectDecks(Selection::Glimmerfall, {GlimmerfallDeck});
    Next();
}

void UIDeckSelectionScreen::SetBoth() {
    BoardWizard::Instance().SelectDecks(Selection::Both, {BagwrightDeck, GlimmerfallDeck});
    Next();
}

void UIDeckSelectionScreen::Next() {
    UIScreensManager* screens = UIScreensManager::Instance();
    // Without a manager or a next screen this one stays, with the choice already stored in the
    // wizard.
    if (Platform::Canvas* next = NextScreen.Get(); screens && next) screens->ChangeScreen(*next);
}

}  // namespace Bagwright
