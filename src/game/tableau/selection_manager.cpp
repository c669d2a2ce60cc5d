/*
 * Hands the selection from one object to the next; the old one is deselected while Current() still
 * returns it.
 */
#include "game/tableau/selection_manager.h"

namespace Bagwright {

void SelectionManager::Select(Selectable* selectable) {
    if (Selectable* previous = current.Get()) previous->Deselect();
    current = selectable;
    if (selectable) selectable->Select();
}

void SelectionManager::ClearSelection() {
    if (Selectable* previous = current.Get()) previous->Deselect();
    current.Reset();
}

}  // namespace Bagwright
