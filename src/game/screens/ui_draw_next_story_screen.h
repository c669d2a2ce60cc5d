// The draw screen: the resolved story card turns over to its loot side and the player chooses
// the pile it covers (an empty pile takes it at once); End Turn lays it there and hands over.
// The title says what is happening while the card moves, and what to do once it lies still.
#pragma once

#include <vector>

#include "framework/core/pm_behaviour.h"
#include "game/screens/screen_interfaces.h"
#include "game/screens/ui_lerping_flipping_card.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"
#include "platform/scene/signal.h"

namespace Bagwright {

class UIDrawNextStoryScreen : public Pellmont::PMBehaviour, public IUpdatableScreen, public IDisableableScreen {
public:
    Platform::Ref<Platform::Button> endTurnButton;
    Platform::Ref<Platform::Button> leftLootButton;
    Platform::Ref<Platform::Button> rightLootButton;
    /// The pile buttons' own pictures (the bare slot of an empty pile).
    Platform::Ref<Platform::Image> leftSlot;
    Platform::Ref<Platform::Image> rightSlot;
    Platform::Ref<UILerpingFlippingCard> lerpingCard;
    Platform::Ref<Platform::TextLabel> screenTitle;
    std::string choiceText = "Choose a card to cover";
    std::string noChoiceText = "Placing card in empty pile";
    /// Once the card lies on the only pile it can go to, and on a chosen pile.
    std::string placedText = "Tap End Turn to go on";
    std::string chosenText = "Tap End Turn, or the other pile";
    /// Pixels per cell of the pile copies.
    float pileScale = 60;
    /// 0 left, 1 right; -1 before a pile is known.
    int targetPile = -1;

    void UpdateUI() override;
    /// The turn-over and the glide stop with the screen.
    void DisableScreen() override;
    void LeftLootButton_Clicked() { PileClicked(0); }
    void RightLootButton_Clicked() { PileClicked(1); }
    void EndTurn_Clicked();

protected:
    void SafeInitialize() override;
    void OnFrame() override;

private:
    // Each subscription leaves with this component.
    std::vector<Platform::Connection> listening;
    void PileClicked(int pile);
    void RefreshPiles();
    Platform::Button* PileButton(int pile) const { return (pile == 0 ? leftLootButton : rightLootButton).Get(); }

    std::vector<Platform::Ref<Platform::UiRect>> uiCards;
    /// Set while the card moves to a pile; the title changes when it arrives.
    bool awaitingArrival = false;
    bool choosing = false;
};

}  // namespace Bagwright
