// The morph rune's choice at the scoring: which rune of a player waits to be chosen for, what
// it may become, and turning it. The rune screen, the bot, the headless player and the saved
// game's restore all ask here.
#pragma once

#include <vector>

namespace Bagwright {

namespace Data {
class Item;
class Player;
}  // namespace Data
class Item;

namespace MorphRuneChoice {

/// The first in-play rune of `player` laid as `runeRecord` and not yet chosen for; null for none.
Item* NextUnchosen(const Data::Player& player, const Data::Item& runeRecord);
/// Whether the rune has been offered its choice (and kept as a rune, if it is one still).
bool Chosen(const Item& rune);
/// Marks the rune as offered its choice, as the rune screen does on showing it.
void MarkChosen(Item& rune);
/// Every kind of item in the game's decks but runes, in the order the decks first hold them.
std::vector<const Data::Item*> ItemsOfDecks();
/// What a rune may become, as the rune screen lists it: `runeRecord` (when given) first, then
/// the decks' items by type.
std::vector<const Data::Item*> Offered(const Data::Item* runeRecord);
/// Turns the in-play `rune` into `chosen`, its picture too; choosing `runeRecord` itself keeps
/// it a rune, marked as chosen for.
void TurnInto(Item& rune, const Data::Item& chosen, const Data::Item* runeRecord);

}  // namespace MorphRuneChoice
}  // namespace Bagwright
