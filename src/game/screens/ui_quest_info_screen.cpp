/*
 * Fills the quest details from the quest chosen in BoardWizard and starts that quest when the
 * button is pressed. UpdateUI first hides all medal rows and wires the button, then either blanks
 * the texts when no quest is chosen or writes the quest's texts, medals and best attempt. Both
 * ways end in a new layout, since rows may have appeared or gone. A start that succeeds moves the
 * game on to the squire selection.
 */
#include "game/screens/ui_quest_info_screen.h"

#include <climits>

#include "game/data/min_item_type_quest.h"
#include "game/data/requirement_words.h"
#include "game/data/turn_count_quest.h"
#include "game/flow/board_wizard.h"
#include "game/flow/game_manager.h"
#include "game/screens/medal_sprite.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/layout_rebuild.h"
#include "platform/ui/ui_rect.h"

namespace Bagwright {
namespace {

void SetText(const Platform::Ref<Platform::TextLabel>& label, const std::string& text) {
    if (Platform::TextLabel* l = label.Get()) l->SetText(text);
}

// The medal image's holder: the object the screen shows and hides.
Platform::GameObject* HolderOf(const Platform::Ref<Platform::Image>& image) {
    Platform::Image* i = image.Get();
    if (!i) return nullptr;
    // An image without a parent is its own holder, so it can still be hidden.
    Platform::Transform* parent = i->GetTransform().Parent();
    return parent ? &parent->GetGameObject() : &i->GetGameObject();
}

void ShowMedal(const Platform::Ref<Platform::TextLabel>& label, const Platform::Ref<Platform::Image>& image,
               bool show) {
    if (Platform::TextLabel* l = label.Get()) l->GetGameObject().SetActive(show);
    if (Platform::GameObject* holder = HolderOf(image)) holder->SetActive(show);
}

}  // namespace

void UIQuestInfoScreen::UpdateUI() {
    const Data::Quest* quest = BoardWizard::Instance().Quest.Get();
    // All three start hidden and those with a condition are shown again below. Without this, a
    // quest with fewer medals would keep rows from the quest shown before.
    ShowMedal(bronzeMedalCondition, bronzeMedal, false);
    ShowMedal(silverMedalCondition, silverMedal, false);
    ShowMedal(goldMedalCondition, goldMedal, false);
    if (Platform::Button* start = startQuestButton.Get()) {
        // The connection is kept in one member, so each update puts a new one in place of the
        // last.
        startListener = start->Clicked().Connect(*this, &UIQuestInfoScreen::StartQuest_Pushed);
        // Nothing to start without a quest chosen.
        start->SetInteractable(quest != nullptr);
    }
    if (!quest) {
        for (const auto* label : {&questTitle, &flavorText, &howToWin, &questConditions, &currentBestNumber,
                                  &currentBestDesc})
            SetText(*label, "");
        if (Platform::Image* badge = currentBestBadge.Get()) badge->GetGameObject().SetActive(false);
        Relayout();
        return;
    }
    SetText(questTitle, quest->DisplayName());
    SetText(flavorText, quest->FlavorText());
    SetText(howToWin, quest->HowToWinText());
    SetText(questConditions, quest->QuestConditionsText());
    for (const Data::MedalText& entry : quest->MedalConditions()) {
        const Platform::Ref<Platform::TextLabel>* label = nullptr;
        const Platform::Ref<Platform::Image>* image = nullptr;
        switch (entry.Medal) {
            case Constants::Medal::Gold: label = &goldMedalCondition, image = &goldMedal; break;
            case Constants::Medal::Silver: label = &silverMedalCondition, image = &silverMedal; break;
            case Constants::Medal::Bronze: label = &bronzeMedalCondition, image = &bronzeMedal; break;
            // This continues the loop over the conditions, so an entry without a medal shows no
            // row.
            case Constants::Medal::None: continue;
        }
        if (!label || !image) continue;
        ShowMedal(*label, *image, true);
        SetText(*label, entry.Text);
    }
    // Sprites are set apart from the conditions: an entry here changes the picture but does not
    // show a hidden row.
    for (const Data::MedalSprite& entry : quest->MedalSprites()) {
        Platform::Image* image = nullptr;
        switch (entry.Medal) {
            case Constants::Medal::Gold: image = goldMedal.Get(); break;
            case Constants::Medal::Silver: image = silverMedal.Get(); break;
            case Constants::Medal::Bronze: image = bronzeMedal.Get(); break;
            case Constants::Medal::None: break;
        }
        if (image) image->SetSprite(Platform::Sprite::FromTexture(entry.Sprite));
    }
    // The order of the cases matters. A turn-count quest is tested first because it tells a
    // missing attempt by INT_MAX and not by HasBestAttempt. The item quest comes before the last
    // case, which would show its points alone.
    if (const auto* turns = dynamic_cast<const Data::TurnCountQuest*>(quest)) {
        // INT_MAX stands for no attempt yet and must not reach the label as a number.
        const bool none = turns->BestAttemptTurns() == INT_MAX;
        SetText(currentBestNumber, none ? "N/A" : std::to_string(turns->BestAttemptTurns()));
        SetText(currentBestDesc, none ? "" : "turns");
    } else if (!quest->HasBestAttempt()) {
        SetText(currentBestNumber, "N/A");
        SetText(currentBestDesc, "");
    } else if (const auto* items = dynamic_cast<const Data::MinItemTypeQuest*>(quest)) {
        // Both of the quest's conditions: the items it counts and the points.
        SetText(currentBestNumber, std::to_string(items->BestAttemptItems()));
        // The flag is false for exactly 1 item, so 0 and 2 get the same form of the word. A best
        // of 1 item and 20 points shows the number 1, then the word for the item followed by ", 20
        // points".
        SetText(currentBestDesc, Data::ItemTypeWords(items->Type(), items->BestAttemptItems() != 1) + ", " +
                                     std::to_string(items->BestAttemptScore()) + " points");
    } else {
        SetText(currentBestNumber, std::to_string(quest->BestAttemptScore()));
        SetText(currentBestDesc, "points");
    }
    if (Platform::Image* badge = currentBestBadge.Get()) {
        const std::string sprite = BestMedalSprite(*quest);
        // An empty name means there is no medal to show, so the badge is hidden and keeps its old
        // sprite.
        badge->GetGameObject().SetActive(!sprite.empty());
        if (!sprite.empty()) badge->SetSprite(Platform::Sprite::FromTexture(sprite));
    }
    Relayout();
}

void UIQuestInfoScreen::Relayout() {
    // The medal rows shown close up at once.
    if (Platform::UiRect* rect = GetComponent<Platform::UiRect>()) Platform::LayoutRebuild::Now(*rect);
}

void UIQuestInfoScreen::StartQuest_Pushed() {
    BoardWizard& wizard = BoardWizard::Instance();
    // When the wizard does not start the quest, the game state stays as it is and the player
    // remains on this screen.
    if (!wizard.StartQuest()) return;
    if (GameManager* game = GameManager::Instance()) game->SetState(GameState::SquireSelect);
}

}  // namespace Bagwright
