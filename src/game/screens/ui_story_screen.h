// The story screen: the story on top of the deck with its type, text and picture, its one or
// two options (each usable only when the active player meets it), the two loot piles, which
// open once a met option is chosen, and Pass.
#pragma once

#include <vector>

#include "framework/core/pm_behaviour.h"
#include "game/data/story.h"
#include "game/screens/screen_interfaces.h"
#include "game/screens/story_pictures.h"
#include "platform/scene/ref.h"
#include "platform/scene/signal.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"

namespace Bagwright {

class UIStoryScreen : public Pellmont::PMBehaviour, public IUpdatableScreen {
public:
    std::vector<Platform::Ref<Platform::Button>> optionButton1;
    Platform::Ref<Platform::Image> optionButton1Sprite;
    Platform::Ref<Platform::Image> optionButton1Selected;
    Platform::Ref<Platform::TextLabel> optionButton1Text;
    Platform::Ref<Platform::GameObject> button1Parent;
    std::vector<Platform::Ref<Platform::Button>> optionButton2;
    Platform::Ref<Platform::Image> optionButton2Sprite;
    Platform::Ref<Platform::Image> optionButton2Selected;
    Platform::Ref<Platform::TextLabel> optionButton2Text;
    Platform::Ref<Platform::GameObject> button2Parent;
    /// Under each option's label, in words, whether the player meets it (never colour alone).
    Platform::Ref<Platform::TextLabel> optionButton1Status;
    Platform::Ref<Platform::TextLabel> optionButton2Status;
    Platform::Color metColor{0, 0.42f, 0.31f, 1};
    Platform::Color unmetColor{0.64f, 0.25f, 0.04f, 1};
    Platform::Ref<Platform::Button> passButton;
    /// Index 0 the left pile, 1 the right pile.
    std::vector<Platform::Ref<Platform::Button>> lootButtons;
    /// Each loot button's own picture: the empty slot, and the target of its tints when it
    /// holds no card.
    std::vector<Platform::Ref<Platform::Image>> lootSlots;
    Platform::Ref<Platform::TextLabel> StoryType;
    Platform::Ref<Platform::TextLabel> StoryFlavorText;
    /// One story background image; its picture follows the story's type and set.
    Platform::Ref<Platform::Image> storyBackground;
    /// What the screen asks of the player now ("Meet an option to open the loot").
    Platform::Ref<Platform::TextLabel> hint;
    /// Pixels per cell of the loot copies.
    float lootScale = 54;
    ItemTypeIcons icons;
    StoryBackgrounds backgrounds;

    void UpdateUI() override;
    void Option1_Clicked() { SelectRequirement(0); }
    void Option2_Clicked() { SelectRequirement(1); }
    void SelectRequirement(int req);
    void SelectLoot(int card);
    void Pass_Clicked();

    static constexpr const char* MeetHint = "Meet an option to take a card";
    static constexpr const char* TakeHint = "Take a card from either pile";
    static constexpr const char* MetText = "You meet this";
    static constexpr const char* UnmetText = "Not met";
    static constexpr const char* FreeHint = "No requirement: take either card";

protected:
    void SafeInitialize() override;
    void OnDestroy() override;

private:
    void ShowOption(int index, const std::vector<const Data::ItemRequirement*>& requirements);
    void RefreshLoot();
    void ClearLoot();
    void SetLootInteractable(bool value);

    std::vector<Platform::Ref<Platform::UiRect>> uiCards;
    std::vector<Platform::ListenerId> lootEventHandlers;
};

}  // namespace Bagwright
