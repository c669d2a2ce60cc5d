// What a run of simulated games adds up to: the score summary and the report's lines.
#include <gtest/gtest.h>

#include <sstream>

#include "game/sim/sim_report.h"

namespace {

using namespace Bagwright;

// Each row goes straight to Summarize, with no report involved. The empty row expects zeros
// throughout, so a mean over no scores must not become NaN. The unsorted rows show that the median
// needs ordered scores: 4, 1, 3, 2 gives (2 + 3) / 2 = 2.5.
TEST(SimReport, SummarizesScores) {
    struct Case {
        std::vector<int> scores;
        double mean, median;
        int min, max;
        double deviation;
    };
    const Case cases[] = {
        {{}, 0, 0, 0, 0, 0},
        {{7}, 7, 7, 7, 7, 0},
        {{30, 10, 20}, 20, 20, 10, 30, 8.16497},
        // An even count takes the middle two; the deviation is the population one.
        {{4, 1, 3, 2}, 2.5, 2.5, 1, 4, 1.11803},
        {{-2, 5, 5, 40}, 12, 5, -2, 40, 16.4165},
    };
    for (const Case& c : cases) {
        const ScoreSummary s = Summarize(c.scores);
        EXPECT_EQ(s.count, static_cast<int>(c.scores.size()));
        EXPECT_DOUBLE_EQ(s.mean, c.mean);
        EXPECT_DOUBLE_EQ(s.median, c.median);
        EXPECT_EQ(s.min, c.min);
        EXPECT_EQ(s.max, c.max);
        // The expected deviations are rounded to a few decimals, hence the tolerance. For 30, 10,
        // 20 it is sqrt(200 / 3), about 8.16497.
        EXPECT_NEAR(s.deviation, c.deviation, 1e-4);
    }
}

// Builds a finished game with one squire per player. soloWon is stored as given, not worked out
// from the score, so callers keep the two consistent.
SimGameResult Game(std::vector<std::pair<int, std::string>> players, bool soloWon = false) {
    SimGameResult g;
    g.finished = true;
    for (auto& [score, squire] : players) g.players.push_back({score, {squire}, 10});
    g.soloWon = soloWon;
    return g;
}

TEST(SimReport, CountsWinsSquiresMedalsAndThresholds) {
    SimReport report;
    // Twenty stories faced: six passes, three with nothing to take (one with no option met).
    SimGameResult won = Game({{30, "wren"}}, true);
    won.bot.lootTaken = 6;
    won.bot.passes = 4;
    won.bot.forcedPasses = 3;
    won.bot.noOptionPasses = 1;
    report.Add(won);
    SimGameResult lost = Game({{20, "bram"}});
    lost.bot.lootTaken = 8;
    lost.bot.passes = 2;
    report.Add(lost);
    report.Add(Game({{26, "wren"}, {31, "bram"}}));
    SimGameResult quest = Game({{18, "bram"}});
    quest.quest = true;
    quest.medal = Constants::Medal::Silver;
    report.Add(quest);
    // Built without Game, so it has no players: it counts as a game but adds no score.
    SimGameResult stuck;
    stuck.unfinished = "seed 9: no game over after 20000 frames";
    report.Add(stuck);

    EXPECT_EQ(report.Games(), 5);
    EXPECT_EQ(report.Unfinished(), 1);
    // Four finished games give five scores, because the two-player game adds one per player, in
    // the order added.
    EXPECT_EQ(report.Scores(), (std::vector<int>{30, 20, 26, 31, 18}));
    // Solo games are the ordinary ones; the quest counts by its medal.
    EXPECT_EQ(report.SoloGames(), 2);
    EXPECT_EQ(report.SoloWins(), 1);
    EXPECT_EQ(report.BySquire().at("bram"), (std::vector<int>{20, 31, 18}));
    EXPECT_EQ(report.Medals().at(Constants::Medal::Silver), 1);

    std::ostringstream out;
    SimReportSettings settings;
    settings.title = "test run";
    report.Print(out, settings, 2.0);
    const std::string text = out.str();
    // Fragments may appear anywhere in the text. Thresholds are shares of the five scores: 30, 26
    // and 31 reach 26, so 60%. Passes are shares of 6 + 4 + 8 + 2 = 20 turns: 3 forced is 15%, and
    // the other 3 are chosen. Speed is 5 games over 2.0 seconds, the stuck one included.
    for (const char* line :
         {"games played: 5 (test run)", "games not finished: 1", "seed 9: no game over",
          "median 26.0, min 18, max 31", "solo games won (total >= 25): 50.0% (1 of 2)",
          "26: 60.0%; 29: 40.0%; 31: 20.0%;", "bram: 3 games, mean 23.00", "Silver 1 (100.0%)",
          "forced passes: 15.0% of turns (no option met 5.0%, no room 10.0%); chosen passes 15.0%",
          "games per second: 2.5"}) {
        EXPECT_NE(text.find(line), std::string::npos) << "missing \"" << line << "\" in:\n" << text;
    }
}

}  // namespace
