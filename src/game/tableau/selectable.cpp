/*
 * Raises each event before changing the flag, so listeners still read the old state from
 * Selected().
 */
#include "game/tableau/selectable.h"

namespace Bagwright {

void Selectable::OnCreate() {
    PMBehaviour::OnCreate();
    if (!selected) Deselect();
}

void Selectable::Select() {
    onSelected.Invoke();
    selected = true;
}

void Selectable::Deselect() {
    onDeselected.Invoke();
    selected = false;
}

}  // namespace Bagwright
