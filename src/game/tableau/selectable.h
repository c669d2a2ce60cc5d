// Selectable: something the player can pick, raising an event on every selection and
// deselection. The deselected look is applied from creation on.
#pragma once

#include "framework/core/pm_behaviour.h"
#include "platform/scene/signal.h"

namespace Bagwright {

class Selectable : public Pellmont::PMBehaviour {
public:
    /// Raised on every selection.
    Platform::Signal<> onSelected;
    /// Raised on every deselection, including the one at creation.
    Platform::Signal<> onDeselected;

    bool Selected() const { return selected; }

    /// Raises onSelected, then marks the object selected.
    virtual void Select();
    /// Raises onDeselected, then clears the mark.
    virtual void Deselect();

protected:
    void OnCreate() override;
    void SetSelected(bool value) { selected = value; }

private:
    bool selected = false;
};

}  // namespace Bagwright
