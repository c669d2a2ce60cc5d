/*
 * Polls the selection each frame and writes to the control only when its state differs; without a
 * selection manager the control is kept usable.
 */
#include "game/screens/ui_disable_if_active_selection.h"

#include "game/tableau/selection_manager.h"

namespace Bagwright {

void UIDisableIfActiveSelection::SafeInitialize() {
    selectable = GetComponent<Platform::Control>();
    PMBehaviour::SafeInitialize();
}

void UIDisableIfActiveSelection::OnFrame() {
    Platform::Control* control = selectable.Get();
    if (!control) return;
    const SelectionManager* selection = SelectionManager::Instance();
    const bool free = !selection || !selection->Current();
    if (control->Interactable() != free) control->SetInteractable(free);
}

}  // namespace Bagwright
