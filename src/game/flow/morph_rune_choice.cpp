/*
 * Finds the runes still waiting for a choice, lists what they may become and carries out the
 * choice. Item kinds are told apart by the address of their record, and the in-play item itself
 * carries the flag that it was chosen for.
 */
#include "game/flow/morph_rune_choice.h"

#include <algorithm>

#include "game/data/bag.h"
#include "game/data/card.h"
#include "game/data/deck.h"
#include "game/data/item.h"
#include "game/data/player.h"
#include "game/flow/board_wizard.h"
#include "game/tableau/item.h"

namespace Bagwright::MorphRuneChoice {

Item* NextUnchosen(const Data::Player& player, const Data::Item& runeRecord) {
    for (const auto& ref : player.Items()) {
        // Entries that are not in-play items, null ones included, fail the cast and are passed
        // over.
        auto* item = dynamic_cast<Item*>(ref.Get());
        if (item && item->HasData() && &item->Data() == &runeRecord && !Chosen(*item)) return item;
    }
    return nullptr;
}

bool Chosen(const Item& rune) { return rune.MorphChosen(); }

void MarkChosen(Item& rune) { rune.SetMorphChosen(true); }

std::vector<const Data::Item*> ItemsOfDecks() {
    std::vector<const Data::Item*> items;
    for (const auto& deck : BoardWizard::Instance().SourceDecks) {
        if (!deck) continue;
        for (const auto& card : deck->Cards()) {
            const Data::Bag* bag = card ? card->Bag() : nullptr;
            if (!bag) continue;
            for (const Data::BagTransform& placement : bag->Contents()) {
                const Data::Item* item = placement.Item();
                if (!item || item->Type() == Constants::ItemType::Rune) continue;
                // A kind found in several bags or decks is listed once, at its first place.
                if (std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
            }
        }
    }
    return items;
}

std::vector<const Data::Item*> Offered(const Data::Item* runeRecord) {
    std::vector<const Data::Item*> entries = ItemsOfDecks();
    // The stable sort keeps deck order within a type, and the rune goes in afterwards so that it
    // leads whatever its type.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Data::Item* a, const Data::Item* b) { return a->Type() < b->Type(); });
    if (runeRecord) entries.insert(entries.begin(), runeRecord);
    return entries;
}

void TurnInto(Item& rune, const Data::Item& chosen, const Data::Item* runeRecord) {
    rune.ShowAs(chosen);
    // True only when the rune is kept as itself; with a null `runeRecord` it is false for any
    // choice.
    rune.SetMorphChosen(&chosen == runeRecord);
}

}  // namespace Bagwright::MorphRuneChoice
