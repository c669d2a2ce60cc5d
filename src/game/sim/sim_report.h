// SimReport: what a run of simulated games adds up to: the spread of final scores, solo wins,
// results per primary squire and per quest medal, the share of games past the high-score
// thresholds, what the players did per game, and the pace of the run.
#pragma once

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "game/data/constants.h"
#include "game/sim/sim_game.h"

namespace Bagwright {

struct ScoreSummary {
    int count = 0;
    double mean = 0;
    double median = 0;
    int min = 0;
    int max = 0;
    /// Population standard deviation.
    double deviation = 0;
};

/// The summary of `scores`; all zero for none.
ScoreSummary Summarize(std::vector<int> scores);

/// How a run is labelled and which thresholds it is measured against.
struct SimReportSettings {
    std::string title;
    /// Final scores at or above each of these are counted.
    std::vector<int> thresholds{Constants::Rules::HighScores.begin(), Constants::Rules::HighScores.end()};
    /// The score manager's win score, named in the solo line.
    int winScore = Constants::Rules::DefaultWinScore;
};

class SimReport {
public:
    void Add(const SimGameResult& game);

    int Games() const { return games; }
    int Unfinished() const { return static_cast<int>(unfinished.size()); }
    /// Every player's final score of every finished game.
    const std::vector<int>& Scores() const { return scores; }
    /// Primary squire asset name -> that squire's final scores.
    const std::map<std::string, std::vector<int>>& BySquire() const { return bySquire; }
    /// Quest games only: medals earned, by medal.
    const std::map<Constants::Medal, int>& Medals() const { return medals; }
    /// Solo games other than quests, and how many reached the win score.
    int SoloGames() const { return soloGames; }
    int SoloWins() const { return soloWins; }

    /// The report, one figure per line; `seconds` is the wall time the games took.
    void Print(std::ostream& out, const SimReportSettings& settings, double seconds) const;

private:
    int games = 0;
    std::vector<std::string> unfinished;
    std::vector<int> scores;
    std::map<std::string, std::vector<int>> bySquire;
    std::map<Constants::Medal, int> medals;
    int questGames = 0;
    int soloGames = 0;
    int soloWins = 0;
    long lootTaken = 0;
    long passes = 0;
    long forcedPasses = 0;
    long noOptionPasses = 0;
    long cardsPlaced = 0;
    long players = 0;
    /// Points by kind, summed over every player; and per primary squire.
    std::map<Constants::PointType, long> points;
    std::map<std::string, std::map<Constants::PointType, long>> squirePoints;
};

}  // namespace Bagwright
