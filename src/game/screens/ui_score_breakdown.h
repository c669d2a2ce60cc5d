// UIScoreBreakdown: the active player's points by kind, one line each.
#pragma once

#include "framework/core/pm_behaviour.h"
#include "game/screens/screen_interfaces.h"

namespace Bagwright {

class UIScoreBreakdown : public Pellmont::PMBehaviour, public IUpdatableScreen {
public:
    void UpdateUI() override;
};

}  // namespace Bagwright
