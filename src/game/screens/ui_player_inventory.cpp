/*
 * Writes the active player's item counts into six labels and rewrites them after each placed card,
 * through a listener on the card event. The rune counter follows the wizard's deck selection and
 * not the player, so it is set even while nobody is active.
 */
#include "game/screens/ui_player_inventory.h"

#include <string>

#include "game/data/loot_bonus.h"
#include "game/data/player.h"
#include "game/data/squire.h"
#include "game/flow/board_wizard.h"
#include "game/tableau/active_player.h"
#include "game/tableau/card_placed_event.h"

namespace Bagwright {

using Pellmont::Events::EventDelegate;
using Pellmont::Events::EventDispatcher;

void UIPlayerInventory::AddEventListeners() {
    EventDispatcher::AddListener(EventDelegate<CardPlacedEvent>::Of<&UIPlayerInventory::CardPlaced>(this));
}

// Names the same method and object as the registration, so that the two describe the same
// listener.
void UIPlayerInventory::RemoveEventListeners() {
    EventDispatcher::RemoveListener(EventDelegate<CardPlacedEvent>::Of<&UIPlayerInventory::CardPlaced>(this));
}

void UIPlayerInventory::CardPlaced(const CardPlacedEvent&) { UpdateUI(); }

void UIPlayerInventory::UpdateUI() {
    if (Platform::GameObject* o = runeCounter.Get())
        o->SetActive(BoardWizard::Instance().SelectedDecks != BoardWizard::DeckSelection::Bagwright);
    const Data::Player* player = ActivePlayer();
    if (!player) return;
    using T = Constants::ItemType;
    const Data::Squire* squire = player->PrimarySquire();
    // Without a squire no suffix is added below, whatever the type.
    const T bonusType = squire ? squire->LootBonus().Type() : T::None;
    const int bonus = squire ? squire->LootBonus().Bonus() : 0;
    const std::pair<Platform::TextLabel*, T> counts[] = {
        {weaponCount.Get(), T::Weapon}, {valuableCount.Get(), T::Valuable}, {potionCount.Get(), T::Potion},
        {magicCount.Get(), T::Magic},   {armorCount.Get(), T::Armour},      {runeCount.Get(), T::Rune}};
    for (const auto& [label, type] : counts) {
        if (!label) continue;
        std::string text = std::to_string(player->GetItemCount(type, false));
        // The bonus stays a separate figure: 2 potions with a potion bonus of 1 read "2+1", never
        // "3".
        if (squire && type == bonusType) text += "+" + std::to_string(bonus);
        label->SetText(text);
    }
}

}  // namespace Bagwright
