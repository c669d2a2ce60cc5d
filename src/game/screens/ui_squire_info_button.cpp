/*
 * Finds the active player's primary squire through the turn manager and puts its picture on the
 * button's image.
 */
#include "game/screens/ui_squire_info_button.h"

#include "game/data/player.h"
#include "game/data/squire.h"
#include "game/flow/turn_manager.h"

namespace Bagwright {

void UISquireInfoButton::UpdateUI() {
    Platform::Image* image = squireImage.Get();
    if (!image) return;
    TurnManager* turns = TurnManager::Instance();
    const Data::Player* player = turns ? turns->ActivePlayer() : nullptr;
    const Data::Squire* squire = player ? player->PrimarySquire() : nullptr;
    // A missing turn manager, player or squire all end here as null, which switches the image off
    // and leaves its old sprite unused.
    image->SetEnabled(squire != nullptr);
    if (squire) image->SetSprite(Platform::Sprite::FromTexture(squire->Image()));
}

}  // namespace Bagwright
