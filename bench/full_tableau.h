// A full table for the benchmarks of the tableau screen: cards laid by the rules on the active
// player's tableau in the game scene, on an unbounded table, and one more card held.
#pragma once

#include <functional>
#include <vector>

namespace Bagwright {

class Card;
namespace Data {
class Card;
class Player;
}  // namespace Data

struct FullTableau {
    int laid = 0;
    /// The card held after them; null when none could be made.
    Card* held = nullptr;
};

/// Confirms the card held now where it lies, then lays cards of `cards` in turn until `count`
/// lie on `player`'s tableau: rows of overlapping cards, each at the first legal point near its
/// place (a place where none is legal is left empty). `step` runs a frame after each card.
FullTableau LayFullTableau(const std::vector<const Data::Card*>& cards, Data::Player& player, int count,
                           const std::function<void()>& step);

}  // namespace Bagwright
