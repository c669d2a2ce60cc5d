// The turns taken in a turn-count quest, among the quest counters.
#pragma once

#include <string>

#include "framework/core/pm_behaviour.h"
#include "game/screens/screen_interfaces.h"
#include "platform/scene/ref.h"
#include "platform/ui/text_label.h"

namespace Bagwright {

namespace Data {
class TurnCountQuest;
}

class UITurnCount : public Pellmont::PMBehaviour, public IUpdatableScreen {
public:
    void UpdateUI() override;

    /// The counter's words, wherever it is shown: "Turns: 3".
    static std::string Text(const Data::TurnCountQuest& quest);
};

}  // namespace Bagwright
