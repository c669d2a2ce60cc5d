// What a player does, one function each. The screens' handlers, the simulator's headless
// player, the autoplay, the saved game's restore and the coach all call these, so an action's
// rule and the state it leads to live here only. Each acts on the active player and asks the
// game manager for the next state; none shows a screen.
#pragma once

#include <vector>

namespace Bagwright {

namespace Data {
class Item;
class Player;
class Squire;
}  // namespace Data
class Card;
class Item;

namespace Actions {

/// What recruiting a squire left to do.
enum class Recruited {
    /// Nothing was recruited: no active player.
    No,
    /// The stacking variant's first squire: the same player recruits a second.
    AnotherToCome,
    /// Done: the starting cards are dealt next.
    Done,
};

/// The active player recruits `squire`; with the stacking variant the first of two leaves the
/// player on the squire screen, otherwise the game moves on to the starting cards.
Recruited RecruitSquire(const Data::Squire& squire);

/// Locks the selected card where it lies. A starting card with a successor is placed at once
/// and the next one brought; otherwise the card waits, locked, for the end of the turn.
void ConfirmPose(Card& card);

/// Lays the top card of starting pile `pile` (0 left, 1 right): it is taken for placing. False
/// when the pile gave no card.
bool LayStartingCard(int pile);

/// Chooses the current story's option `option` (its index among the story's requirements):
/// the card taken next is placed under it. False, and nothing changes, for an option the story
/// lacks or the active player does not meet.
bool ChooseOption(int option);

/// Takes the top card of loot pile `pile` (0 left, 1 right) under the option chosen and places
/// it. False when the pile gave no card; the story is still faced then.
bool TakeLoot(int pile);

/// The loot card taken this turn, still unplaced, goes back on its pile and the story is faced
/// again. False, and nothing changes, when no such card is out.
bool PutBackLoot();

/// Passes on the current story: the story card is to cover a pile next.
void Pass();

/// The story card covers pile `pile` (0 left, 1 right) and the turn passes on.
void CoverPile(int pile);

/// Ends the turn once the card is laid: after a story the story card covers a pile next,
/// otherwise (the starting cards) the turn passes on.
void EndTurn();

/// The hand-over's button: the next player's turn begins.
void StartTurn();

/// Turns the active player's in-play morph rune `rune` into `chosen` and counts the player's
/// score again; choosing `runeRecord` itself keeps it a rune, counted as chosen for.
void ChooseMorphRune(Item& rune, const Data::Item& chosen, const Data::Item* runeRecord);

/// Leaves the scoring of the active player: the next is scored, or the game ends.
void GoOnAfterScoring();

}  // namespace Actions
}  // namespace Bagwright
