#include "game/screens/ui_squire_selection_squire.h"

#include "game/screens/ui_squire_selection_screen.h"

namespace Bagwright {

void UISquireSelectionSquire::Listen() {
    Platform::Button* button = Tap.Get();
    if (!button || listening) return;
    tapped = button->Clicked().Add(*this, &UISquireSelectionSquire::Tapped);
    listening = true;
}

void UISquireSelectionSquire::OnDestroy() {
    if (Platform::Button* button = Tap.Get(); button && listening) button->Clicked().Remove(tapped);
    listening = false;
}

void UISquireSelectionSquire::Tapped() {
    if (UISquireSelectionScreen* screen = Screen.Get()) screen->BringToCentre(GetGameObject());
}

}  // namespace Bagwright
