/*
 * Fills one row of the quest list and opens the quest's details when it is pressed. The row's
 * Quest must be set before either of the two init methods, which read it for the title. Both end
 * in Listen, which decides whether the row can be pressed.
 */
#include "game/screens/ui_quest_option.h"

#include "game/flow/board_wizard.h"
#include "game/screens/medal_sprite.h"
#include "game/screens/ui_screens_manager.h"
#include "platform/scene/game_object.h"

namespace Bagwright {

void UIQuestOption::InitButton() {
    const Data::Quest* quest = Quest.Get();
    if (Platform::TextLabel* t = title.Get()) t->SetText(quest ? quest->DisplayName() : "");
    if (Platform::TextLabel* d = description.Get()) d->SetText(quest ? quest->QuestConditionsText() : "");
    if (Platform::Image* b = badge.Get()) {
        const std::string sprite = quest ? BestMedalSprite(*quest) : "";
        b->GetGameObject().SetActive(!sprite.empty());
        if (!sprite.empty()) b->SetSprite(Platform::Sprite::FromTexture(sprite));
    }
    // A row without a quest shows empty texts and cannot be pressed.
    Listen(quest != nullptr);
}

// The title still names the quest; the text given takes the place of its conditions.
void UIQuestOption::InitButtonLocked(const std::string& lockedText) {
    const Data::Quest* quest = Quest.Get();
    if (Platform::TextLabel* t = title.Get()) t->SetText(quest ? quest->DisplayName() : "");
    if (Platform::TextLabel* d = description.Get()) d->SetText(lockedText);
    if (Platform::Image* b = badge.Get()) b->GetGameObject().SetActive(false);
    Listen(false);
}

void UIQuestOption::Listen(bool interactable) {
    Platform::Button* b = button.Get();
    if (!b) return;
    b->SetInteractable(interactable);
    pressed = b->Clicked().Connect(*this, &UIQuestOption::Button_Pressed);
}

void UIQuestOption::Button_Pressed() {
    const Data::Quest* quest = Quest.Get();
    if (!quest) return;
    // The quest is selected before the screen changes, because the details are read from
    // BoardWizard.
    BoardWizard::Instance().SelectQuest(*quest);
    UIScreensManager* screens = UIScreensManager::Instance();
    if (Platform::Canvas* info = questInfoScreen.Get(); screens && info) screens->ChangeScreen(*info);
}

}  // namespace Bagwright
