/*
 * Keeps one row in the scroll list for each quest and fills it as open or locked. Rows already
 * placed in the scene are collected at the start; UpdateUI then makes or removes rows until their
 * number matches, and hands each its quest.
 */
#include "game/screens/ui_quest_selection_screen.h"

#include "game/flow/achievement_manager.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/layout_rebuild.h"

#include "game/util/util.h"

namespace Bagwright {

void UIQuestSelectionScreen::SafeInitialize() {
    PMBehaviour::SafeInitialize();
    if (Platform::UiRect* parent = ScrollParent.Get()) {
        std::vector<UIQuestOption*> placed;
        parent->GetGameObject().GetComponentsInChildren<UIQuestOption>(placed, true);
        for (UIQuestOption* row : placed) QuestMenuItems.emplace_back(row);
    }
}

void UIQuestSelectionScreen::UpdateUI() {
    // Rows destroyed elsewhere would otherwise count toward the number needed.
    std::erase_if(QuestMenuItems, [](const Platform::Ref<UIQuestOption>& row) { return !row; });
    Platform::UiRect* parent = ScrollParent.Get();
    if (!parent) return;
    while (QuestMenuItems.size() < Quests.size() && QuestMenuItem) {
        Platform::GameObject& row = GetScene().Instantiate(QuestMenuItem, &parent->GetGameObject());
        UIQuestOption* option = row.GetComponentInChildren<UIQuestOption>(true);
        if (!option) {
            LogError("The quest row template carries no UIQuestOption.");
            GetScene().Destroy(row);
            // Without leaving the loop here, the number of rows would not grow and the same
            // template would be tried forever.
            break;
        }
        QuestMenuItems.emplace_back(option);
    }
    while (QuestMenuItems.size() > Quests.size()) {
        if (UIQuestOption* row = QuestMenuItems.back().Get()) {
            // Taken out of the list before it is destroyed, so the layout at the end no longer has
            // the row among its children.
            row->GetGameObject().SetParent(nullptr);
            GetScene().Destroy(row->GetGameObject());
        }
        QuestMenuItems.pop_back();
    }
    AchievementManager* achievements = AchievementManager::Instance();
    // Without an achievement manager the quest counts as locked.
    const bool unlocked = achievements && achievements->GlimmerfallUnlocked();
    for (size_t i = 0; i < QuestMenuItems.size() && i < Quests.size(); ++i) {
        UIQuestOption* row = QuestMenuItems[i].Get();
        if (!row) continue;
        // Set before the init calls below, which read it.
        row->Quest = Quests[i];
        // Each row is found by its quest's name.
        if (Quests[i]) row->GetGameObject().SetName(Quests[i]->GetName());
        if (Quests[i] && Quests[i].Get() == combinedHighScoreQuest.Get() && !unlocked) {
            row->InitButtonLocked(Util::UnlockHint());
        } else {
            row->InitButton();
        }
    }
    // Rows made or removed now are laid out now, not when the layout next notices.
    Platform::LayoutRebuild::Now(*parent);
}

}  // namespace Bagwright
