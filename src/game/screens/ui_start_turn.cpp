/*
 * Fills the hand-over screen from the turn and board managers, and holds the one action tied to
 * its button. UpdateUI reads the active player afresh on each call and skips widgets that are not
 * set.
 */
#include "game/screens/ui_start_turn.h"

#include <algorithm>

#include "game/data/squire.h"
#include "game/flow/board_manager.h"
#include "game/flow/turn_manager.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui_rect.h"

namespace Bagwright {

void UIStartTurn::UpdateUI() {
    Data::Player* player = TurnManager::Instance() ? TurnManager::Instance()->ActivePlayer() : nullptr;
    Platform::Image* image = squireImage.Get();
    int number = 1;
    const Data::Squire* squire = nullptr;
    if (player && BoardManager::Instance()) {
        // The number counts from zero, so 0 shows as "Player 1"; a negative result is raised to 0
        // first and also shows as 1.
        number = std::max(0, BoardManager::Instance()->GetPlayerNumber(player)) + 1;
        squire = player->PrimarySquire();
    }
    if (Platform::TextLabel* label = playerText.Get()) label->SetText("Player " + std::to_string(number));
    // Before the squires are chosen the hand-over says what the turn is for.
    if (Platform::TextLabel* label = squireName.Get()) {
        label->SetText(squire ? squire->Name() : "Recruit your squire");
        if (Platform::UiRect* rect = label->Rect()) rect->SetAnchoredPosition(squire ? nameAt : nameAtWithoutPortrait);
    }
    if (Platform::GameObject* frame = portraitFrame.Get()) frame->SetActive(squire != nullptr);
    if (!image) return;
    image->SetEnabled(squire != nullptr);
    if (squire) image->SetSprite(Platform::Sprite::FromTexture(squire->Image()));
}

void UIStartTurn::SetStartTurnAction(std::function<void()> callBack) {
    Platform::Button* button = startTurn.Get();
    // Without a button the callback is dropped, and an action set earlier stays connected.
    if (!button) return;
    startTurnAction = button->Clicked().Connect(std::move(callBack));
}

}  // namespace Bagwright
