// The points of a turn-count quest, among the quest counters: the score so far against the
// points the quest asks for.
#pragma once

#include "framework/core/pm_behaviour.h"
#include "game/screens/screen_interfaces.h"

namespace Bagwright {

class UIQuestPoints : public Pellmont::PMBehaviour, public IUpdatableScreen {
public:
    void UpdateUI() override;
};

}  // namespace Bagwright
