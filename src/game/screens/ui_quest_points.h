// The points of a turn-count quest, among the quest counters: the score so far against the
// points the quest asks for.
#pragma once

#include <string>

#include "framework/core/pm_behaviour.h"
#include "game/screens/screen_interfaces.h"

namespace Bagwright {

namespace Data {
class TurnCountQuest;
}

class UIQuestPoints : public Pellmont::PMBehaviour, public IUpdatableScreen {
public:
    void UpdateUI() override;

    /// The counter's words, wherever it is shown: "Points: 12 of 20".
    static std::string Text(int points, const Data::TurnCountQuest& quest);
};

}  // namespace Bagwright
