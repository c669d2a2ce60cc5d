// The quest details: the quest's story, how to win, the medal conditions, the best attempt so
// far and Start.
#pragma once

#include "framework/core/pm_behaviour.h"
#include "game/screens/screen_interfaces.h"
#include "platform/scene/ref.h"
#include "platform/scene/signal.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"

namespace Bagwright {

class UIQuestInfoScreen : public Pellmont::PMBehaviour, public IUpdatableScreen {
public:
    Platform::Ref<Platform::TextLabel> questTitle, flavorText, howToWin, questConditions;
    Platform::Ref<Platform::TextLabel> bronzeMedalCondition, silverMedalCondition, goldMedalCondition;
    Platform::Ref<Platform::TextLabel> currentBestNumber, currentBestDesc;
    /// Each medal image sits in a holder object that is shown with its condition.
    Platform::Ref<Platform::Image> bronzeMedal, silverMedal, goldMedal, currentBestBadge;
    Platform::Ref<Platform::Button> startQuestButton;

    void UpdateUI() override;
    void StartQuest_Pushed();

protected:

private:
    void Relayout();

    Platform::Connection startListener;
};

}  // namespace Bagwright
