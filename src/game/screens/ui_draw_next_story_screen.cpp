/*
 * Lets the player lay the current story card on one of two loot piles, or picks the pile when
 * there is no real choice. UpdateUI decides between the two cases, and `targetPile` carries the
 * result to EndTurn_Clicked, which alone commits it through Actions::CoverPile. Meanwhile the
 * moving card is aimed at the pile's button, and OnFrame changes the title once it has arrived.
 * Piles are numbered 0 for left and 1 for right throughout.
 */
#include "game/screens/ui_draw_next_story_screen.h"

#include "game/flow/board_manager.h"
#include "game/flow/player_actions.h"
#include "game/screens/display_copy.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui_rect.h"

namespace Bagwright {
namespace {

// A missing pile, an empty one and one whose top card is null all count as holding nothing, so
// callers may use top() after this.
bool HoldsCards(const BoardManager::LootPile* pile) { return pile && !pile->empty() && pile->top(); }

}  // namespace

void UIDrawNextStoryScreen::SafeInitialize() {
    if (Platform::Button* b = endTurnButton.Get()) listening.push_back(b->Clicked().Connect(*this, &UIDrawNextStoryScreen::EndTurn_Clicked));
    if (Platform::Button* b = leftLootButton.Get())
        listening.push_back(b->Clicked().Connect(*this, &UIDrawNextStoryScreen::LeftLootButton_Clicked));
    if (Platform::Button* b = rightLootButton.Get())
        listening.push_back(b->Clicked().Connect(*this, &UIDrawNextStoryScreen::RightLootButton_Clicked));
    PMBehaviour::SafeInitialize();
}

// Starts with both piles and the card closed to input, then opens them only if both piles hold
// cards. End turn works the other way: closed while a choice is open, available at once otherwise.
void UIDrawNextStoryScreen::UpdateUI() {
    for (int pile : {0, 1}) {
        if (Platform::Button* b = PileButton(pile)) b->SetInteractable(false);
    }
    UILerpingFlippingCard* card = lerpingCard.Get();
    if (card) card->CanInteract = false;
    if (Platform::TextLabel* title = screenTitle.Get()) title->SetText(noChoiceText);
    awaitingArrival = false;

    BoardManager* boards = BoardManager::Instance();
    if (card) card->Init(boards ? boards->GetCurrentStoryCard() : nullptr);

    const bool left = boards && HoldsCards(boards->GetCurrentLeftLoot());
    const bool right = boards && HoldsCards(boards->GetCurrentRightLoot());
    // Kept for OnFrame, which needs it to tell a pile the player chose from one that was settled
    // here.
    choosing = left && right;
    if (left && right) {
        // -1 stands for no pile picked yet; PileClicked replaces it and only then enables the
        // end-turn button.
        targetPile = -1;
        if (Platform::TextLabel* title = screenTitle.Get()) title->SetText(choiceText);
        if (card) card->CanInteract = true;
        for (int pile : {0, 1}) {
            if (Platform::Button* b = PileButton(pile)) b->SetInteractable(true);
        }
        if (Platform::Button* b = endTurnButton.Get()) b->SetInteractable(false);
        RefreshPiles();
        return;
    }
    // The card goes to the empty pile. With cards only on the left this gives 1, the right pile;
    // with cards only on the right, or on neither, it gives 0, the left.
    targetPile = left ? 1 : 0;
    awaitingArrival = true;
    if (card) {
        if (Platform::Button* b = PileButton(targetPile)) card->SetTarget(b->GetGameObject());
    }
    RefreshPiles();
    // Nothing to choose: the card may be laid as soon as the player likes.
    if (Platform::Button* b = endTurnButton.Get()) b->SetInteractable(true);
}

// Dropping the wait as well keeps OnFrame from changing the title after the card has been stopped.
void UIDrawNextStoryScreen::DisableScreen() {
    awaitingArrival = false;
    if (UILerpingFlippingCard* card = lerpingCard.Get()) card->Stop();
}

void UIDrawNextStoryScreen::OnFrame() {
    if (!awaitingArrival) return;
    const UILerpingFlippingCard* card = lerpingCard.Get();
    const Platform::GameObject* pile = PileButton(targetPile) ? &PileButton(targetPile)->GetGameObject() : nullptr;
    // Arrival counts only for the pile now wanted: a card still resting at an earlier target must
    // not trigger the title. The flag is cleared below, so the text is set once per move.
    if (!card || !pile || card->Target() != pile || !card->Arrived()) return;
    awaitingArrival = false;
    if (Platform::TextLabel* title = screenTitle.Get()) title->SetText(choosing ? chosenText : placedText);
}

void UIDrawNextStoryScreen::RefreshPiles() {
    BoardManager* boards = BoardManager::Instance();
    // The list is emptied before the copies under the buttons are cleared and made anew, so it
    // holds just the copies from this pass.
    uiCards.clear();
    for (int pile : {0, 1}) {
        Platform::Button* button = PileButton(pile);
        if (!button) continue;
        ClearDisplayCopies(button->GetGameObject());
        // Done before the check for cards, so a pile that holds none is left with its slot graphic
        // and no copy.
        ResetTargetGraphic(*button, (pile == 0 ? leftSlot : rightSlot).Get());
        const BoardManager::LootPile* cards =
            boards ? (pile == 0 ? boards->GetCurrentLeftLoot() : boards->GetCurrentRightLoot()) : nullptr;
        if (!HoldsCards(cards)) continue;
        if (Platform::UiRect* copy = PlaceDisplayCopy(*cards->top(), button->GetGameObject(), pileScale, button))
            uiCards.emplace_back(copy);
    }
}

// May run again before the turn ends: a later pick overwrites `targetPile` and sends the card to
// the other button, as nothing reaches the game until EndTurn_Clicked.
void UIDrawNextStoryScreen::PileClicked(int pile) {
    targetPile = pile;
    awaitingArrival = true;
    if (UILerpingFlippingCard* card = lerpingCard.Get()) {
        if (Platform::Button* b = PileButton(pile)) card->SetTarget(b->GetGameObject());
        card->LerpActive = true;
    }
    if (Platform::Button* b = endTurnButton.Get()) b->SetInteractable(true);
}

void UIDrawNextStoryScreen::EndTurn_Clicked() {
    if (UILerpingFlippingCard* card = lerpingCard.Get()) card->LerpActive = false;
    // A pile is always known by now; the left one stands in should the screen be shown oddly.
    Actions::CoverPile(targetPile < 0 ? 0 : targetPile);
}

}  // namespace Bagwright
