/*
 * Removes a card in an order that keeps the selection and the layer order from holding on to an
 * object about to be destroyed.
 */
#include "game/tableau/card_discard.h"

#include "game/tableau/card.h"
#include "game/tableau/card_orientation.h"
#include "game/tableau/inventory_order.h"
#include "game/tableau/selection_manager.h"
#include "platform/scene/game_object.h"

namespace Bagwright {

void Discard(Card& card) {
    if (SelectionManager* selection = SelectionManager::Instance()) {
        if (selection->Current() == &card) selection->ClearSelection();
    }
    if (CardOrientation* orientation = card.GetComponent<CardOrientation>()) {
        if (InventoryOrder* order = orientation->FindOrder()) order->RemoveCard(*orientation);
    }
    // Needed because Destroy leaves the object in the scene until the frame ends.
    card.GetGameObject().SetActive(false);
    Platform::Destroy(card.GetGameObject());
}

}  // namespace Bagwright
