// A player's records: what every finished game adds to the Records screen. Plain data and the
// one rule that counts a game into it; reading and writing it is records_file.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/data/constants.h"

namespace Bagwright::Records {

/// The solo scores the chart shows, newest last.
inline constexpr size_t ChartLength = 20;
inline constexpr int MaxPlayers = 4;

struct ModeRecord {
    int played = 0;
    int won = 0;
    bool operator==(const ModeRecord&) const = default;
};

struct QuestRecord {
    Constants::Medal medal = Constants::Medal::None;
    int bestScore = 0;
    int attempts = 0;
    bool operator==(const QuestRecord&) const = default;
};

/// A solo game's total and the goal it aimed at.
struct SoloScore {
    int score = 0;
    int goal = 0;
    bool operator==(const SoloScore&) const = default;
};

struct PlayerRecords {
    /// Single games by number of players (index 0: solo). A pass-and-play game always has a
    /// winner at the table, so only solo games count wins.
    std::array<ModeRecord, MaxPlayers> single{};
    ModeRecord campaign;
    /// Over every player's final total in single games.
    int bestScore = 0;
    int64_t scoreSum = 0;
    int scoresCounted = 0;
    /// By the name of the squire a player recruited first.
    std::map<std::string, int> bestBySquire;
    std::map<std::string, QuestRecord> quests;
    /// Solo wins in a row.
    int streak = 0;
    int longestStreak = 0;
    /// Oldest first, at most ChartLength.
    std::vector<SoloScore> lastSolo;
    /// The id of the game counted last: a game that reaches its end again (continued after a
    /// crash) is not counted twice. 0 before any.
    uint64_t lastGame = 0;
    bool operator==(const PlayerRecords&) const = default;

    int GamesPlayed() const;
    /// Rounded to a whole point; 0 before any game.
    int AverageScore() const;
};

struct FinishedPlayer {
    int total = 0;
    /// Empty when the player had none.
    std::string firstSquire;
};

/// What a finished game brings to the records, read off the game when it ends.
struct FinishedGame {
    /// In player order.
    std::vector<FinishedPlayer> players;
    /// The solo goal (single games).
    int goal = 0;
    /// Empty in single games.
    std::string quest;
    Constants::Medal medal = Constants::Medal::None;
    /// The game's own id; 0 when it has none (each such game is counted).
    uint64_t id = 0;
};

/// Adds one finished game; a game with no players or more than MaxPlayers adds nothing, and
/// nor does the game counted last once more.
void Count(PlayerRecords& records, const FinishedGame& game);

}  // namespace Bagwright::Records
