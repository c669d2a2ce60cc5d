// The turns taken in a turn-count quest, among the quest counters.
#pragma once

#include "framework/core/pm_behaviour.h"
#include "game/screens/screen_interfaces.h"
#include "platform/scene/ref.h"
#include "platform/ui/text_label.h"

namespace Bagwright {

class UITurnCount : public Pellmont::PMBehaviour, public IUpdatableScreen {
public:
    void UpdateUI() override;
};

}  // namespace Bagwright
