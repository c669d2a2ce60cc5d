/*
 * Folds finished games into a PlayerRecords and derives two figures from it. Count is the way in:
 * it turns away games it cannot place or has just counted, then sends a game with a quest to
 * CountQuest and one without to CountSingle. Single games feed the score sum, the squire table
 * and, when solo, the streak and the chart; quest games touch the campaign tally and their own
 * quest entry.
 */
#include "game/records/player_records.h"

#include <algorithm>
#include <cmath>

namespace Bagwright::Records {

int PlayerRecords::GamesPlayed() const {
    int games = campaign.played;
    for (const ModeRecord& mode : single) games += mode.played;
    return games;
}

int PlayerRecords::AverageScore() const {
    // scoresCounted is the number of player totals, not of games, so a game of three adds 3 to the
    // divisor. lround takes halves away from zero: a sum of 5 over 2 scores gives 3, and -5 gives
    // -3.
    if (scoresCounted <= 0) return 0;
    return static_cast<int>(std::lround(static_cast<double>(scoreSum) / scoresCounted));
}

namespace {

void CountQuest(PlayerRecords& records, const FinishedGame& game) {
    const int total = game.players.front().total;
    const bool won = game.medal != Constants::Medal::None;
    ++records.campaign.played;
    records.campaign.won += won;
    QuestRecord& quest = records.quests[game.quest];
    // The best attempt is the best medal, and the best score among the attempts that earned it.
    const bool better = quest.attempts == 0 || game.medal > quest.medal ||
                        (game.medal == quest.medal && total > quest.bestScore);
    if (better) {
        quest.medal = game.medal;
        quest.bestScore = total;
    }
    ++quest.attempts;
}

void CountSingle(PlayerRecords& records, const FinishedGame& game) {
    const size_t count = game.players.size();
    // Count has let through 1 to MaxPlayers players, so count - 1 is a valid index.
    ModeRecord& mode = records.single[count - 1];
    ++mode.played;
    for (const FinishedPlayer& player : game.players) {
        // The first score ever counted replaces the initial 0; with std::max alone a first total
        // of -3 would leave the best at 0.
        records.bestScore = records.scoresCounted == 0 ? player.total : std::max(records.bestScore, player.total);
        records.scoreSum += player.total;
        ++records.scoresCounted;
        if (player.firstSquire.empty()) continue;
        auto [best, added] = records.bestBySquire.try_emplace(player.firstSquire, player.total);
        if (!added) best->second = std::max(best->second, player.total);
    }
    if (count != 1) return;
    const int total = game.players.front().total;
    const bool won = total >= game.goal;
    mode.won += won;
    records.streak = won ? records.streak + 1 : 0;
    records.longestStreak = std::max(records.longestStreak, records.streak);
    records.lastSolo.push_back({total, game.goal});
    if (records.lastSolo.size() > ChartLength)
        records.lastSolo.erase(records.lastSolo.begin(),
                               records.lastSolo.begin() + static_cast<long>(records.lastSolo.size() - ChartLength));
}

}  // namespace

void Count(PlayerRecords& records, const FinishedGame& game) {
    if (game.players.empty() || game.players.size() > static_cast<size_t>(MaxPlayers)) return;
    if (game.id != 0 && game.id == records.lastGame) return;
    records.lastGame = game.id;
    if (game.quest.empty()) {
        CountSingle(records, game);
    } else {
        CountQuest(records, game);
    }
}

}  // namespace Bagwright::Records
