/*
 * Runs a card from selection to its final place on the tableau. Selecting it subscribes it to game
 * state changes, and leaving the CardPlacement state while it is selected triggers
 * FinalizePlacement. That validates the position, hands the card to the active player's bag,
 * retires the cards it buries, ends the selection and only then announces the placement. The
 * selected mark doubles as the record of whether the listener is registered, so the two must
 * change together.
 */
#include "game/tableau/card.h"

#include "framework/core/event_dispatcher.h"
#include "game/tableau/active_player.h"
#include "game/tableau/buried_cards.h"
#include "game/tableau/card_junk_low_light.h"
#include "game/tableau/card_orientation.h"
#include "game/tableau/card_placed_event.h"
#include "game/tableau/card_placement.h"
#include "game/tableau/item.h"
#include "game/tableau/selection_manager.h"
#include "platform/scene/game_object.h"

namespace Bagwright {

using Pellmont::Events::EventDelegate;
using Pellmont::Events::EventDispatcher;

void Card::SafeInitialize() {
    collider = GetComponent<Platform::BoxCollider2D>();
    // The factory fills this list afterwards through AddItem; initialising again would drop the
    // items already attached.
    items.clear();
    Selectable::SafeInitialize();
}

std::vector<IInventoryItem*> Card::InventoryItems() const {
    std::vector<IInventoryItem*> out;
    out.reserve(items.size());
    for (const auto& item : items) {
        // Items that no longer exist are skipped, so the result can be shorter than Items() and
        // its indices need not match.
        if (Item* i = item.Get()) out.push_back(i);
    }
    return out;
}

void Card::AddItem(Item& item) { items.emplace_back(&item); }

void Card::Listen(bool on) {
    auto listener = EventDelegate<GameStateChangedEvent>::Of<&Card::FinalizePlacementListener>(this);
    if (on) {
        EventDispatcher::AddListener(listener);
    } else {
        EventDispatcher::RemoveListener(listener);
    }
}

void Card::Select() {
    Listen(true);
    onSelected.Invoke();
    SetSelected(true);
}

void Card::Deselect() {
    // Tested before the mark is cleared below, since afterwards Selected() could no longer tell
    // that there is a listener to remove.
    if (Selected()) Listen(false);
    onDeselected.Invoke();
    SetSelected(false);
}

void Card::RemoveEventListeners() {
    if (Selected()) Listen(false);
    Selectable::RemoveEventListeners();
}

void Card::LockPlacement() {
    if (isLocked) return;
    isLocked = true;
    OnLocked.Invoke();
}

void Card::UnlockPlacement() {
    if (!isLocked) return;
    isLocked = false;
    OnUnlocked.Invoke();
}

void Card::UpdateLowLight() {
    CardJunkLowLight* overlay = junkLowLights.Get();
    const Data::Card* data = Data.Get();
    if (overlay && data) overlay->UpdateLowLightsFromCard(*data);
}

void Card::FinalizePlacementListener(const GameStateChangedEvent& e) {
    // Only leaving CardPlacement counts; other state changes reach a selected card too and must
    // not place it.
    if (Selected() && e.LastState == GameState::CardPlacement) FinalizePlacement();
}

void Card::FinalizePlacement() {
    if (!Selected()) {
        LogError("FinalizePlacement called but this card is not selected!");
        return;
    }
    Data::Player* player = ActivePlayer();
    CardPlacement* placement = CardPlacement::Instance();
    if (!player || !placement) {
        LogError(!player ? "FinalizePlacement called but there is no active player!"
                         : "FinalizePlacement called but there is no CardPlacement in the scene!");
        return;
    }
    // Nothing has been changed up to here, so a refused card can be moved and tried again.
    if (!placement->Validate(*this, *player)) return;

    player->AddToBag(*this);
    // Set before the burial search, because BuriesForGood rejects a top card that is not placed.
    // The bag comes earlier still, as that test also asks whether the lower card has items in
    // play.
    isPlaced = true;
    RetireCardsBuriedBy(*this);
    if (SelectionManager* selection = SelectionManager::Instance()) {
        selection->ClearSelection();
    } else {
        // Without a manager the card still has to stop listening: it is placed for good.
        Deselect();
    }
    // The score keeper listens for this and brings the player's score up to date.
    EventDispatcher::Dispatch(CardPlacedEvent::Prepare(*this, *player));
    // Raised last, so handlers find the card placed, in the bag and with the CardPlacedEvent
    // already dispatched.
    OnPlaced.Invoke();
}

int Card::QuarterTurns() const {
    const CardOrientation* orientation = GetComponent<CardOrientation>();
    return orientation ? orientation->QuarterTurns() : 0;
}

}  // namespace Bagwright
