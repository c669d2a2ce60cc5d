// UIScoreTotal: the active player's running total, refreshed when shown and after every card
// laid.
#pragma once

#include <string>

#include "framework/core/pm_behaviour.h"
#include "game/screens/screen_interfaces.h"

namespace Bagwright {

class CardPlacedEvent;

class UIScoreTotal : public Pellmont::PMBehaviour, public IUpdatableScreen {
public:
    /// {0} receives the total; empty shows the total alone.
    std::string format;

    void UpdateUI() override;

protected:
    void AddEventListeners() override;

private:
    void OnCardPlaced(const CardPlacedEvent& e);
};

}  // namespace Bagwright
