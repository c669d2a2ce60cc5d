// SelectionManager: holds the one selected object of the scene; on the tableau, the card
// being placed.
#pragma once

#include "framework/core/singleton.h"
#include "game/tableau/selectable.h"
#include "platform/scene/ref.h"

namespace Bagwright {

class SelectionManager : public Pellmont::SingletonMB<SelectionManager> {
public:
    /// The selected object, or null.
    Selectable* Current() const { return current.Get(); }

    /// Deselects the current object, then selects `selectable` (null: nothing). Selecting the
    /// current object again deselects and reselects it.
    void Select(Selectable* selectable);
    /// Deselects the current object; nothing is selected afterwards.
    void ClearSelection();

protected:
    void SetInstance() override { SingletonMB::SetInstance(false, true); }

private:
    Platform::Ref<Selectable> current;
};

}  // namespace Bagwright
