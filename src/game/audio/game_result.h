// Whether the game that just ended was won: the medal of the board's quest for the active
// player, or else the one top total (a solo total must also reach the win score).
#pragma once

#include <optional>
#include <span>

namespace Bagwright {

/// The index of the single highest total; none without totals or when the highest is shared.
std::optional<size_t> TopPlayer(std::span<const int> totals);

/// Asks the live board, turn and score managers; false without a board.
bool GameWon();

}  // namespace Bagwright
