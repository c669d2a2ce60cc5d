// Inventory bookkeeping: tiles by type, and items leaving when covered.
#include "game/data/player.h"

#include <string>

#include "game/data/squire.h"
#include "game/tableau/inventory_order.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"

namespace Bagwright::Data {

const Squire* Player::PrimarySquire() const { return Squires.empty() ? nullptr : Squires.front().Get(); }

int Player::GetItemCount(Constants::ItemType type, bool withSquireBonus) const {
    // Looked up with find because operator[] would insert an entry and cannot be used in a const
    // method; a type never added counts as 0.
    auto it = itemCount.find(type);
    int count = it == itemCount.end() ? 0 : it->second;
    if (withSquireBonus) {
        const Squire* primary = PrimarySquire();
        if (primary && primary->LootBonus().Type() == type) count += primary->LootBonus().Bonus();
    }
    return count;
}

// The new card's items are listed and counted first, then the whole inventory is swept for covered
// ones. A covered item's tiles are subtracted again, so itemCount follows what is left in items.
void Player::AddToBag(IInventoryCard& card) {
    cardsInBag.emplace_back(&card);
    for (IInventoryItem* item : card.InventoryItems()) {
        items.emplace_back(item);
        itemCount[item->Data().Type()] += item->Data().TileCount();
    }
    // From the back, so removing an entry leaves the ones still to visit in place.
    for (size_t i = items.size(); i-- > 0;) {
        IInventoryItem* item = items[i].Get();
        if (!item || !item->IsCovered()) continue;
        itemCount[item->Data().Type()] -= item->Data().TileCount();
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
        item->Deactivate();
    }
}

// Creates the parent object on first need and again if the earlier one no longer resolves.
// Creation also points inventoryOrder at the new component, replacing whatever SetInventoryOrder
// stored before.
Platform::GameObject& Player::WorldInventoryParent() {
    if (Platform::GameObject* existing = worldInventoryParent.Get()) return *existing;
    Platform::GameObject& parent =
        Platform::Scene::Active()->CreateObject("Player " + std::to_string(boardNumber) + " inventory");
    parent.GetTransform().SetPosition(glm::vec3(0));
    inventoryOrder = &parent.AddComponent<Bagwright::InventoryOrder>();
    worldInventoryParent = &parent;
    return parent;
}

Bagwright::InventoryOrder* Player::InventoryOrder() const { return inventoryOrder.Get(); }

void Player::SetInventoryOrder(Bagwright::InventoryOrder* order) { inventoryOrder = order; }

}  // namespace Bagwright::Data
