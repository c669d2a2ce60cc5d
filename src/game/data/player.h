// Player: one seat of a game. Above all it keeps the inventory: the items visible on the
// player's tableau, and for each type the tiles they count for.
#pragma once

#include <map>
#include <queue>
#include <vector>

#include "game/data/card.h"
#include "game/data/constants.h"
#include "game/data/inventory_item.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"

namespace Platform {
class GameObject;
}

namespace Bagwright {
class InventoryOrder;
}

namespace Bagwright::Data {

class Squire;

class Player final : public Platform::Object {
public:
    Player() = default;
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    /// The player's squires; the first is the primary one. Filled by squire selection.
    std::vector<Platform::Ref<const Squire>> Squires;
    /// Cards drawn for the starting placement, placed first in, first out.
    std::queue<Platform::Ref<const Card>> StartingCards;
    /// Set by the game flow while the starting cards are being placed.
    bool IsPlacingStartingCards = false;

    /// The first squire; null before squire selection.
    const Squire* PrimarySquire() const;

    /// The inventory: every item on the tableau that no card covers.
    const std::vector<Platform::Ref<IInventoryItem>>& Items() const { return items; }
    /// Every card laid on the tableau, in the order laid.
    const std::vector<Platform::Ref<IInventoryCard>>& CardsInBag() const { return cardsInBag; }

    /// Tiles of `type` in the inventory, plus the primary squire's loot bonus when asked for
    /// and it is of that type.
    int GetItemCount(Constants::ItemType type, bool withSquireBonus) const;

    /// Called once for each card validly placed on the tableau: takes its items into the
    /// inventory, then drops every inventory item now covered, of this card or any earlier one.
    /// Covered items never come back.
    void AddToBag(IInventoryCard& card);

    /// The scene object that holds the player's tableau: made in the active scene on first use,
    /// named "Player {n} inventory" after the player's number on the board, at the world origin,
    /// with an InventoryOrder. Later calls return the same object.
    Platform::GameObject& WorldInventoryParent();
    /// The player's number on the board, given by the board's keeper when the board is set; -1
    /// while the player is on no board.
    int BoardNumber() const { return boardNumber; }
    void SetBoardNumber(int number) { boardNumber = number; }
    /// The layer order of the player's cards; null until the tableau object is made.
    Bagwright::InventoryOrder* InventoryOrder() const;
    void SetInventoryOrder(Bagwright::InventoryOrder* order);

private:
    std::vector<Platform::Ref<IInventoryItem>> items;
    std::vector<Platform::Ref<IInventoryCard>> cardsInBag;
    /// For each type seen, the sum of tile counts over `items` of that type.
    std::map<Constants::ItemType, int> itemCount;
    Platform::Ref<Platform::GameObject> worldInventoryParent;
    Platform::Ref<Bagwright::InventoryOrder> inventoryOrder;
    int boardNumber = -1;
};

}  // namespace Bagwright::Data
