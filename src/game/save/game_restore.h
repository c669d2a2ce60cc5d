// Puts a saved game back into a freshly loaded game scene: the setup, the board, every
// player's squires and tableau (each card laid again where it lay, under the same rules), the
// streams that decide the game, and the flow at the step where it was saved.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/save/saved_game.h"

namespace Bagwright {
class ContentSet;
namespace Data {
class Card;
class Deck;
class Item;
class Quest;
class Squire;
}  // namespace Data
}  // namespace Bagwright

namespace Bagwright::Save {

/// The records a saved game names, found in the content.
struct ResolvedGame {
    std::vector<const Data::Deck*> sourceDecks;
    const Data::Quest* quest = nullptr;
    std::map<std::string, const Data::Card*, std::less<>> cards;
    std::map<std::string, const Data::Squire*, std::less<>> squires;
    std::vector<const Data::Item*> excludingItems;
    /// The items the morph runes were turned into.
    std::map<std::string, const Data::Item*, std::less<>> items;
};

/// Finds every record `game` names and checks what can be checked without a scene (the flow's
/// state, card counts); false with `error` naming the first field that does not hold up.
bool ResolveSavedGame(const SavedGame& game, const ContentSet& content, ResolvedGame& resolved,
                      std::string& error);

/// Restores `game` into the running game scene, which must stand in its setup (a fresh scene
/// after its first frame). False with `error` when a card lies where the rules refuse it, a rune
/// choice is given to an item that is no morph rune, or the scene lacks a manager; the scene is
/// then half restored and must be loaded afresh.
bool ApplySavedGame(const SavedGame& game, const ResolvedGame& resolved, std::string& error);

}  // namespace Bagwright::Save
