// The story screen: the story on top of the deck with its type, text and picture, its one or
// two options (each usable only when the active player meets it), the two loot piles, which
// open once a met option is chosen and tell whether their card has room on the player's table
// at all, and Pass. When the player can do nothing but pass, the screen says why.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/core/pm_behaviour.h"
#include "game/data/story.h"
#include "game/screens/screen_interfaces.h"
#include "game/screens/story_pictures.h"
#include "game/screens/ui_fit_column.h"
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
    /// Under each option's label, the items it counts and those it leaves out, in words.
    Platform::Ref<Platform::TextLabel> optionButton1Words;
    Platform::Ref<Platform::TextLabel> optionButton2Words;
    /// Each option's icons after its first: one for every further type it includes.
    std::vector<Platform::Ref<Platform::Image>> optionButton1MoreIcons;
    std::vector<Platform::Ref<Platform::Image>> optionButton2MoreIcons;
    Platform::Color metColor{0, 0.42f, 0.31f, 1};
    Platform::Color unmetColor{0.64f, 0.25f, 0.04f, 1};
    Platform::Ref<Platform::Button> passButton;
    /// Pass's picture, drawn as the screen's main action when passing is all that is left.
    Platform::Ref<Platform::Image> passBackground;
    std::string passPicture;
    std::string passForcedPicture;
    /// Index 0 the left pile, 1 the right pile.
    std::vector<Platform::Ref<Platform::Button>> lootButtons;
    /// Each loot button's own picture: the empty slot, and the target of its tints when it
    /// holds no card.
    std::vector<Platform::Ref<Platform::Image>> lootSlots;
    /// Over each pile: shown while its card has no room on the player's table.
    std::vector<Platform::Ref<Platform::GameObject>> lootNoRoom;
    Platform::Ref<Platform::TextLabel> StoryType;
    Platform::Ref<Platform::TextLabel> StoryFlavorText;
    /// One story background image; its picture follows the story's type and set.
    Platform::Ref<Platform::Image> storyBackground;
    /// What the screen asks of the player now ("Meet an option to open the loot").
    Platform::Ref<Platform::TextLabel> hint;
    /// Authored: the column that fits the screen's parts to the canvas, and where option 1
    /// stands beside option 2 (a lone option stands in the middle).
    Platform::Ref<UIFitColumn> layout;
    float option1X = 0;
    /// Pixels per cell of the loot copies.
    float lootScale = 54;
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
    static constexpr const char* NoRoomText = "No room";
    static constexpr const char* MetNoRoomText = "Met, but no room";
    static constexpr const char* NoOptionMetHint = "You meet no option: Pass to end your turn";
    static constexpr const char* NothingFitsHint = "No card has room on your table: Pass to end your turn";
    static constexpr const char* TakeLeftHint = "Take the left card: the right has no room";
    static constexpr const char* TakeRightHint = "Take the right card: the left has no room";

    /// Whether the pile's card has room on the player's table under the option (-1: the story
    /// asks nothing), as last shown; false for an empty pile.
    bool PileHasRoom(int option, int pile) const;

protected:
    void SafeInitialize() override;

private:
    void ShowOption(int index, const std::vector<const Data::ItemRequirement*>& requirements);
    void LayOutIcons(int index, size_t count);
    void RefreshLoot();
    void ClearLoot();
    /// Opens the piles that hold a card.
    void OpenLoot();
    void CloseLoot();
    /// Works out, for the story shown, which options are met and where each pile's card fits.
    void FindRoom(const std::vector<const Data::ItemRequirement*>& options);
    void ShowNoRoom(int option);
    /// Whether the option is met and one of the piles' cards has room under it.
    bool Takeable(int option) const;
    void SetPassForced(bool forced);

    // Index 0, 1: the options; 2: a story that asks nothing.
    std::array<bool, 3> met{};
    std::array<std::array<bool, 2>, 3> room{};

    std::vector<Platform::Ref<Platform::UiRect>> uiCards;
    std::vector<Platform::Connection> lootEventHandlers;
    Platform::Connection passListener;
    std::array<std::vector<Platform::Connection>, 2> optionListeners;
};

}  // namespace Bagwright
