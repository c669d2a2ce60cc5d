/*
 * Keeps the controls around the table in step with the game. UpdateUI rewrites the labels and
 * shows or hides the quest counters when the screen is refreshed, while OnFrame polls the selected
 * card's lock and the board's put-back state, which can change between refreshes. OfferPutBack
 * lays out the two buttons again only when the offer changes, and the button clicks pass straight
 * on to Actions.
 */
#include "game/screens/ui_tableau_screen.h"

#include <algorithm>

#include "game/data/item.h"
#include "game/data/item_requirement.h"
#include "game/data/requirement_words.h"
#include "game/data/turn_count_quest.h"
#include "game/flow/board_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/player_actions.h"
#include "game/tableau/card.h"
#include "game/tableau/card_placement.h"
#include "game/tableau/selection_manager.h"
#include "platform/ui/ui_rect.h"

namespace Bagwright {

std::string UITableauScreen::RequirementText(const Data::ItemRequirement* requirement) {
    // A Have asks nothing of the placement, nor a Use of none.
    if (!requirement || requirement->Type() == Constants::RequirementType::Have || requirement->Amount() <= 0)
        return {};
    return Data::RequirementWords(*requirement);
}

void UITableauScreen::UpdateUI() {
    const GameManager* game = GameManager::Instance();
    if (Platform::TextLabel* label = endTurnButtonText.Get())
        label->SetText(game && game->PlayerSetup ? "End Turn" : "Continue");
    const CardPlacement* rules = CardPlacement::Instance();
    // Without placement rules the null requirement yields an empty string, which clears an
    // instruction left from before.
    if (Platform::TextLabel* label = itemRequirement.Get())
        label->SetText(RequirementText(rules ? rules->ActiveRequirement() : nullptr));
    const BoardManager* boards = BoardManager::Instance();
    const Data::Board* board = boards ? boards->Board() : nullptr;
    // The cast gives null for a board with no quest as well as for another kind of quest, so both
    // hide the counters.
    const bool turnQuest = board && dynamic_cast<const Data::TurnCountQuest*>(board->Quest.get());
    if (Platform::GameObject* o = QuestTurnCount.Get()) o->SetActive(turnQuest);
    if (Platform::GameObject* o = QuestPointCount.Get()) o->SetActive(turnQuest);
    // A topBarHeight of 0, the default, leaves the bar at its own height.
    if (Platform::UiRect* bar = topBar.Get(); bar && topBarHeight > 0) {
        const float height = turnQuest ? topBarHeightWithQuest : topBarHeight;
        if (bar->SizeDelta().y != height) bar->SetSizeDelta({bar->SizeDelta().x, height});
    }
}

void UITableauScreen::OnFrame() {
    const SelectionManager* selection = SelectionManager::Instance();
    const Card* card = selection ? dynamic_cast<const Card*>(selection->Current()) : nullptr;
    Platform::Button* button = endTurnButton.Get();
    // With no card selected the button keeps its last state; the comparison avoids setting the
    // same value on every frame.
    if (card && button && button->Interactable() != card->IsLocked()) button->SetInteractable(card->IsLocked());
    const BoardManager* boards = BoardManager::Instance();
    OfferPutBack(boards && boards->CanPutBackLoot());
}

void UITableauScreen::OfferPutBack(bool on) {
    // The field starts at -1, which equals neither 0 nor 1, so the first call always lays the
    // buttons out.
    if (putBackOffered == int(on)) return;
    putBackOffered = int(on);
    Platform::Button* putBack = putBackButton.Get();
    Platform::Button* end = endTurnButton.Get();
    if (!putBack || !end) return;
    putBack->GetGameObject().SetActive(on);
    Platform::UiRect* endRect = end->GetGameObject().GetComponent<Platform::UiRect>();
    Platform::UiRect* backRect = putBack->GetGameObject().GetComponent<Platform::UiRect>();
    if (!endRect || !backRect) return;
    // Side by side, the pair centred where End Turn stands alone; on a narrow screen End Turn
    // gives up width so that both stay on it.
    float beside = endTurnWidthBeside;
    const Platform::Transform* bar = endRect->GetTransform().Parent();
    // With the default widths, a bar 480 wide leaves End Turn 480 - 48 - 180 - 12 = 240; from 540
    // up it keeps its full 300.
    if (const auto* barRect = bar ? bar->GetGameObject().GetComponent<Platform::UiRect>() : nullptr;
        barRect && barRect->Size().x > 0)
        beside = std::clamp(barRect->Size().x - 2 * rowMargin - putBackWidth - buttonGap, 0.0f, beside);
    const float row = putBackWidth + buttonGap + beside;
    const float endWidth = on ? beside : endTurnWidth;
    glm::vec2 position = endRect->AnchoredPosition();
    endRect->SetSizeDelta({endWidth, endRect->SizeDelta().y});
    // With the default widths the row is 492: End Turn sits at 246 - 150 = 96 and Put back at -246
    // + 90 = -156, which leaves the gap of 12 between their edges.
    endRect->SetAnchoredPosition({on ? row / 2 - endWidth / 2 : 0, position.y});
    position = backRect->AnchoredPosition();
    backRect->SetSizeDelta({putBackWidth, backRect->SizeDelta().y});
    backRect->SetAnchoredPosition({-row / 2 + putBackWidth / 2, position.y});
}

void UITableauScreen::AddEventListeners() {
    if (Platform::Button* b = endTurnButton.Get()) listening.push_back(b->Clicked().Connect(*this, &UITableauScreen::EndTurn));
    if (Platform::Button* b = putBackButton.Get()) listening.push_back(b->Clicked().Connect(*this, &UITableauScreen::PutBack));
}

// The card goes back to its pile and the story is faced again, where Pass is offered.
void UITableauScreen::PutBack() { Actions::PutBackLoot(); }

void UITableauScreen::EndTurn() { Actions::EndTurn(); }

}  // namespace Bagwright
