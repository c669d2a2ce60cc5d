/*
 * Decides the outcome from live game state, by one of two routes: a quest on the board settles it
 * by medal alone, and otherwise the players' totals are compared. Whatever is missing on the way,
 * such as a manager, board or active player, counts as not won.
 */
#include "game/audio/game_result.h"

#include <algorithm>
#include <vector>

#include "game/data/board.h"
#include "game/data/quest.h"
#include "game/flow/board_manager.h"
#include "game/flow/score_manager.h"
#include "game/flow/turn_manager.h"

namespace Bagwright {
std::optional<size_t> TopPlayer(std::span<const int> totals) {
    if (totals.empty()) return std::nullopt;
    const auto best = std::max_element(totals.begin(), totals.end());
    // A shared best has no winner: 12, 30, 30 gives none, while 12, 30 gives index 1.
    if (std::count(totals.begin(), totals.end(), *best) > 1) return std::nullopt;
    return static_cast<size_t>(best - totals.begin());
}

bool GameWon() {
    BoardManager* boards = BoardManager::Instance();
    const Data::Board* board = boards ? boards->Board() : nullptr;
    if (!board) return false;
    // The board's own copy, as the headline asks: its turn counter is the game's.
    if (const Data::Quest* quest = board->Quest.get()) {
        TurnManager* turns = TurnManager::Instance();
        Data::Player* active = turns ? turns->ActivePlayer() : nullptr;
        return active && quest->GetMedal(*active, ScoreManager::TotalOf(*active)) != Constants::Medal::None;
    }
    if (!board->Players) return false;
    std::vector<int> totals;
    for (const auto& player : *board->Players) totals.push_back(ScoreManager::TotalOf(*player));
    const std::optional<size_t> top = TopPlayer(totals);
    if (!top) return false;
    // Among several players a sole lead is enough; a solo total always leads, so it goes on to the
    // win-score check.
    if (totals.size() > 1) return true;
    ScoreManager* scores = ScoreManager::Instance();
    return scores && scores->CheckPlayerWon(*(*board->Players)[*top]);
}

}  // namespace Bagwright
