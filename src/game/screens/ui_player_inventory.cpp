/*
 * Keeps the item counts in the bar in step with the active player and with a card that is locked
 * in place but not yet laid. UpdateUI does the counting; it runs when a card is placed and from
 * OnFrame when the pending card changes. The card last counted is remembered, so frames without a
 * change cost no recount.
 */
#include "game/screens/ui_player_inventory.h"

#include <string>

#include "game/data/item_types.h"
#include "game/data/loot_bonus.h"
#include "game/data/player.h"
#include "game/data/squire.h"
#include "game/flow/board_wizard.h"
#include "game/tableau/active_player.h"
#include "game/tableau/card.h"
#include "game/tableau/card_placed_event.h"
#include "game/tableau/selection_manager.h"

namespace Bagwright {

using Pellmont::Events::EventDelegate;
using Pellmont::Events::EventDispatcher;

void UIPlayerInventory::AddEventListeners() {
    Hold(EventDispatcher::Subscribe(EventDelegate<CardPlacedEvent>::Of<&UIPlayerInventory::CardPlaced>(this)));
}

void UIPlayerInventory::CardPlaced(const CardPlacedEvent&) { UpdateUI(); }

namespace {

// A card locked in place but not yet laid for good (that happens as the turn ends).
const Card* PendingCard() {
    // The selection may hold something other than a card; the cast then gives null, which means no
    // pending card.
    const SelectionManager* selection = SelectionManager::Instance();
    const Card* card = selection ? dynamic_cast<const Card*>(selection->Current()) : nullptr;
    return card && card->IsLocked() && !card->IsPlaced() ? card : nullptr;
}

}  // namespace

void UIPlayerInventory::OnFrame() {
    // Tick or untick: the counts follow the card at once, not only when the turn ends.
    const Card* pending = PendingCard();
    // The flag covers a counted card that has since been destroyed: its reference then reads null,
    // just like having no pending card, but the flag still says one was counted, so a recount
    // follows.
    if (pending == countedWith.Get() && countedAny == (pending != nullptr)) return;
    UpdateUI();
}

void UIPlayerInventory::UpdateUI() {
    const bool expansion = BoardWizard::Instance().SelectedDecks != BoardWizard::DeckSelection::Bagwright;
    for (const Slot& slot : slots) {
        Platform::GameObject* o = slot.slot.Get();
        // This comes before the check for a player, so the expansion's slots are shown or hidden
        // even with no active player.
        if (o && Data::ItemTypeRowOf(slot.type).expansion) o->SetActive(expansion);
    }
    const Data::Player* player = ActivePlayer();
    if (!player) return;
    using T = Constants::ItemType;
    const Data::Squire* squire = player->PrimarySquire();
    const T bonusType = squire ? squire->LootBonus().Type() : T::None;
    const int bonus = squire ? squire->LootBonus().Bonus() : 0;
    // A card ticked into place counts as laid: its items in, the ones it covers out.
    const Card* pending = PendingCard();
    countedWith = pending;
    countedAny = pending != nullptr;
    // Starts from the player's own count and corrects it while a card is pending. With 3 counted,
    // an uncovered item of 2 tiles on the pending card and a covered one of 1 tile among the
    // player's items, the result is 3 + 2 - 1 = 4.
    auto count = [&](T type) {
        int n = player->GetItemCount(type, false);
        if (!pending) return n;
        for (const IInventoryItem* item : pending->InventoryItems()) {
            if (item && !item->IsCovered() && item->Data().Type() == type) n += item->Data().TileCount();
        }
        for (const auto& ref : player->Items()) {
            const IInventoryItem* item = ref.Get();
            if (item && item->IsCovered() && item->Data().Type() == type) n -= item->Data().TileCount();
        }
        return n;
    };
    for (const Slot& slot : slots) {
        Platform::TextLabel* label = slot.count.Get();
        if (!label) continue;
        std::string text = std::to_string(count(slot.type));
        // The bonus is joined on as text, so the count itself stays without it.
        if (squire && slot.type == bonusType) text += "+" + std::to_string(bonus);
        label->SetText(text);
    }
}

const UIPlayerInventory::Slot* UIPlayerInventory::SlotOf(Constants::ItemType type) const {
    for (const Slot& slot : slots) {
        if (slot.type == type) return &slot;
    }
    return nullptr;
}

}  // namespace Bagwright
