#include "game/screens/ui_player_inventory.h"

#include <string>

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
    EventDispatcher::AddListener(EventDelegate<CardPlacedEvent>::Of<&UIPlayerInventory::CardPlaced>(this));
}

void UIPlayerInventory::RemoveEventListeners() {
    EventDispatcher::RemoveListener(EventDelegate<CardPlacedEvent>::Of<&UIPlayerInventory::CardPlaced>(this));
}

void UIPlayerInventory::CardPlaced(const CardPlacedEvent&) { UpdateUI(); }

namespace {

// A card locked in place but not yet laid for good (that happens as the turn ends).
const Card* PendingCard() {
    const SelectionManager* selection = SelectionManager::Instance();
    const Card* card = selection ? dynamic_cast<const Card*>(selection->Current()) : nullptr;
    return card && card->IsLocked() && !card->IsPlaced() ? card : nullptr;
}

}  // namespace

void UIPlayerInventory::OnFrame() {
    // Tick or untick: the counts follow the card at once, not only when the turn ends.
    const Card* pending = PendingCard();
    if (pending == countedWith.Get() && countedAny == (pending != nullptr)) return;
    UpdateUI();
}

void UIPlayerInventory::UpdateUI() {
    if (Platform::GameObject* o = runeCounter.Get())
        o->SetActive(BoardWizard::Instance().SelectedDecks != BoardWizard::DeckSelection::Bagwright);
    const Data::Player* player = ActivePlayer();
    if (!player) return;
    using T = Constants::ItemType;
    const Data::Squire* squire = player->PrimarySquire();
    const T bonusType = squire ? squire->LootBonus().Type() : T::None;
    const int bonus = squire ? squire->LootBonus().Bonus() : 0;
    const std::pair<Platform::TextLabel*, T> counts[] = {
        {weaponCount.Get(), T::Weapon}, {valuableCount.Get(), T::Valuable}, {potionCount.Get(), T::Potion},
        {magicCount.Get(), T::Magic},   {armorCount.Get(), T::Armour},      {runeCount.Get(), T::Rune}};
    // A card ticked into place counts as laid: its items in, the ones it covers out.
    const Card* pending = PendingCard();
    countedWith = pending;
    countedAny = pending != nullptr;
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
    for (const auto& [label, type] : counts) {
        if (!label) continue;
        std::string text = std::to_string(count(type));
        if (squire && type == bonusType) text += "+" + std::to_string(bonus);
        label->SetText(text);
    }
}

}  // namespace Bagwright
