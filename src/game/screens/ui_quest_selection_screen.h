// The campaign's quest list: one row per quest, in campaign order; the quest that needs both
// card sets stays locked, with how to unlock it, until the expansion has been earned.
#pragma once

#include <vector>

#include "framework/core/pm_behaviour.h"
#include "game/data/quest.h"
#include "game/screens/screen_interfaces.h"
#include "game/screens/ui_quest_option.h"
#include "platform/scene/object_template.h"
#include "platform/scene/ref.h"
#include "platform/ui/ui_rect.h"

namespace Bagwright {

class UIQuestSelectionScreen : public Pellmont::PMBehaviour, public IUpdatableScreen {
public:

    std::vector<Platform::Ref<const Data::Quest>> Quests;
    Platform::Ref<const Data::Quest> combinedHighScoreQuest;
    /// One row; its object carries a UIQuestOption.
    Platform::ObjectTemplate QuestMenuItem;
    std::vector<Platform::Ref<UIQuestOption>> QuestMenuItems;
    Platform::Ref<Platform::UiRect> ScrollParent;

    void UpdateUI() override;

protected:
    void SafeInitialize() override;
};

}  // namespace Bagwright
