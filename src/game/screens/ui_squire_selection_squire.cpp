/*
 * Passes a press of the portrait's button to its screen's BringToCentre; a repeated Listen() keeps
 * the first connection, so one press calls it once.
 */
#include "game/screens/ui_squire_selection_squire.h"

#include "game/screens/ui_squire_selection_screen.h"

namespace Bagwright {

void UISquireSelectionSquire::Listen() {
    Platform::Button* button = Tap.Get();
    if (!button || tapped.Connected()) return;
    tapped = button->Clicked().Connect(*this, &UISquireSelectionSquire::Tapped);
}

void UISquireSelectionSquire::Tapped() {
    if (UISquireSelectionScreen* screen = Screen.Get()) screen->BringToCentre(GetGameObject());
}

}  // namespace Bagwright
