/*
 * Offers two buttons that differ only in the flag they pass to Next, which stores it in the board
 * wizard and then opens the confirm screen.
 */
#include "game/screens/ui_stacking_variant_screen.h"

#include "game/flow/achievement_manager.h"
#include "game/flow/board_wizard.h"
#include "game/screens/ui_screens_manager.h"
#include "platform/scene/game_object.h"

namespace Bagwright {

void UIStackingVariantScreen::UpdateUI() {
    AchievementManager* achievements = AchievementManager::Instance();
    // Without an achievement manager the variant counts as locked: the button is off and the hint
    // shows.
    const bool unlocked = achievements && achievements->GlimmerfallUnlocked();
    if (Platform::Button* b = stackingButton.Get()) b->SetInteractable(unlocked);
    if (Platform::TextLabel* t = stackingText.Get()) t->GetGameObject().SetActive(!unlocked);
}

void UIStackingVariantScreen::SetSingleSquire() { Next(false); }

void UIStackingVariantScreen::SetStackingVariant() { Next(true); }

void UIStackingVariantScreen::Next(bool stacking) {
    // Stored before the screen changes, so the next screen already finds the new choice.
    BoardWizard::Instance().StackingVariant = stacking;
    UIScreensManager* screens = UIScreensManager::Instance();
    if (Platform::Canvas* next = confirmScreen.Get(); screens && next) screens->ChangeScreen(*next);
}

}  // namespace Bagwright
