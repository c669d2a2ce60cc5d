// A screen of card buttons, one per loot pile, each taking that pile's top card to the tableau.
// The flow never shows it; the scene's own navigation does.
#pragma once

#include <vector>

#include "framework/core/pm_behaviour.h"
#include "game/screens/screen_interfaces.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

namespace Bagwright {

class UIStartingCardScreen : public Pellmont::PMBehaviour, public IUpdatableScreen {
public:
    /// Index i takes the top card of pile i.
    std::vector<Platform::Ref<Platform::Button>> cardButtons;
    /// Pixels per cell of the copies on the buttons.
    float cardScale = 60;

    /// Shows each pile's top card on its button; a button of an empty pile is not usable.
    void UpdateUI() override;
    void SelectLoot(int card);

protected:
    void SafeInitialize() override;

private:
    void ClearButtons();

    Platform::Ref<Platform::Canvas> canvas;
    std::vector<Platform::Connection> handlers;
};

}  // namespace Bagwright
