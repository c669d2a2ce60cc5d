// Card: an in-play card on a player's tableau, built from a Data::Card and carrying one Item
// per placement of its bag. It is selected while being placed, locked once the player confirms
// its position, and finally placed when the placement state ends.
#pragma once

#include <vector>

#include "game/data/card.h"
#include "game/data/game_state_changed_event.h"
#include "game/data/inventory_item.h"
#include "game/tableau/selectable.h"
#include "platform/physics2d/box_collider_2d.h"
#include "platform/scene/ref.h"
#include "platform/scene/signal.h"

namespace Bagwright {

class CardJunkLowLight;
class CardFactory;
class Item;

class Card final : public Selectable, public IInventoryCard {
public:
    /// The authored card this object shows.
    Platform::Ref<const Data::Card> Data;
    /// True while the player drags the card.
    bool IsBeingMoved = false;
    /// Authored: the card's low-light overlay.
    Platform::Ref<CardJunkLowLight> junkLowLights;

    /// Raised after the card has been added to its player's bag.
    Platform::Signal<> OnPlaced;
    /// Raised when the card becomes locked.
    Platform::Signal<> OnLocked;
    /// Raised when the card becomes unlocked.
    Platform::Signal<> OnUnlocked;

    /// The card's own box on the root object, found at initialisation.
    Platform::BoxCollider2D* Collider() const { return collider.Get(); }
    /// Clockwise quarter turns from upright, 0 to 3, as its CardOrientation keeps them (0 without
    /// one).
    int QuarterTurns() const;
    /// True while the player has confirmed the card's position.
    bool IsLocked() const { return isLocked; }
    /// True once the card has been placed for good.
    bool IsPlaced() const { return isPlaced; }
    /// The card's in-play items, in bag order.
    const std::vector<Platform::Ref<Item>>& Items() const { return items; }
    std::vector<IInventoryItem*> InventoryItems() const override;

    /// Listens for the end of the placement state, then marks the card selected.
    void Select() override;
    /// Stops listening (when selected), then clears the mark.
    void Deselect() override;

    /// Locks the card's position; nothing happens when already locked.
    void LockPlacement();
    /// Unlocks it; nothing happens when already unlocked.
    void UnlockPlacement();
    /// Marks the junk on the card's overlay.
    void UpdateLowLight();

    /// Places the card for good when it is selected and its placement is legal for the active
    /// player: its items join the inventory (covered ones leave it), cards it buries for good
    /// leave play, the selection is cleared,
    /// CardPlacedEvent dispatched (the score keeper updates the score on it) and OnPlaced raised. An illegal placement
    /// leaves the card selected and listening.
    void FinalizePlacement();

protected:
    void SafeInitialize() override;
    void RemoveEventListeners() override;

private:
    friend class CardFactory;

    void FinalizePlacementListener(const GameStateChangedEvent& e);
    void AddItem(Item& item);
    void Listen(bool on);

    Platform::Ref<Platform::BoxCollider2D> collider;
    std::vector<Platform::Ref<Item>> items;
    bool isLocked = false;
    bool isPlaced = false;
};

}  // namespace Bagwright
