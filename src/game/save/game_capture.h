// Reads the game in progress off the running managers into a SavedGame.
#pragma once

#include <optional>
#include <vector>

#include "game/save/saved_game.h"

namespace Bagwright::Data {
class Card;
class Item;
class Player;
}  // namespace Bagwright::Data

namespace Bagwright::Save {

/// The game as the managers hold it now; none without a board or a game manager.
std::optional<SavedGame> CaptureGame();

/// The items a card lays on the tableau, in its bag's order (the order of its in-play items).
std::vector<const Data::Item*> LaidItems(const Data::Card* card);

/// The player's morph runes that have had their choice: turned into another item, or kept and
/// marked as asked (while the rune screen is open, the rune it shows is among them).
std::vector<SavedRune> ChosenRunes(const Data::Player& player);

}  // namespace Bagwright::Save
