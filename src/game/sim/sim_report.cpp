/*
 * Collects the outcomes of many games and prints them as a text summary. Add folds each game into
 * running sums, score lists and per-squire tables; Print derives every mean, share and deviation
 * from them without changing anything, so it can be called between additions. An unfinished game
 * leaves only its reason and its place in the game count, which keeps partial scores out of the
 * statistics.
 */
#include "game/sim/sim_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

#include "game/data/point_kinds.h"
#include "platform/scene/enum_names.h"

namespace Bagwright {

namespace {

std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// The 100.0 comes first so that the division is done in floating point: 1 of 8 gives "12.5%",
// where integers would give 0.
std::string Share(long part, long whole) {
    return whole > 0 ? Fixed(100.0 * part / whole, 1) + "%" : std::string("n/a");
}

// "Item 16.50; Adjacent 4.10; …": the mean points of each kind over `players`.
std::string MeanPoints(const std::map<Constants::PointType, long>& sums, long players) {
    // Walks the fixed report order rather than the map, so each line lists the same kinds in the
    // same order, with 0.00 for a kind never scored. The player count must not be zero; Print
    // ensures this at both calls.
    std::string text;
    for (Constants::PointType type : Data::ReportOrder) {
        const auto found = sums.find(type);
        const long sum = found == sums.end() ? 0 : found->second;
        text += std::string(text.empty() ? "" : " ") + std::string(Data::PointKindRowOf(type).name) +
                " " + Fixed(static_cast<double>(sum) / static_cast<double>(players), 2) + ";";
    }
    return text;
}

}  // namespace

// Takes the scores by value because it sorts them, which leaves the caller's list in its order. An
// empty list returns early, before front() and the divisions by the count.
ScoreSummary Summarize(std::vector<int> scores) {
    ScoreSummary s;
    s.count = static_cast<int>(scores.size());
    if (scores.empty()) return s;
    std::sort(scores.begin(), scores.end());
    const size_t n = scores.size();
    s.min = scores.front();
    s.max = scores.back();
    // An even count averages the two middle scores: for 2, 4, 5, 9 these are at indexes 1 and 2,
    // giving 4.5. Dividing by 2.0 keeps the half.
    s.median = n % 2 ? scores[n / 2] : (scores[n / 2 - 1] + scores[n / 2]) / 2.0;
    // The 0.0 start value makes the sum a double; an int start would add up in int.
    s.mean = std::accumulate(scores.begin(), scores.end(), 0.0) / static_cast<double>(n);
    double squares = 0;
    for (int v : scores) squares += (v - s.mean) * (v - s.mean);
    // Divides by n, not n - 1, treating the scores as the whole population: 2 and 4 have mean 3
    // and deviation 1, and a single score has deviation 0.
    s.deviation = std::sqrt(squares / static_cast<double>(n));
    return s;
}

// Every game is counted, but an unfinished one returns before any score, pass or medal is added.
void SimReport::Add(const SimGameResult& game) {
    ++games;
    if (!game.finished) {
        unfinished.push_back(game.unfinished);
        return;
    }
    for (const SimPlayerResult& p : game.players) {
        scores.push_back(p.score);
        // The same key serves both per-squire tables, so a squire's points can later be divided by
        // the length of its score list.
        const std::string squire = p.squires.empty() ? std::string("(none)") : p.squires.front();
        bySquire[squire].push_back(p.score);
        cardsPlaced += p.cardsPlaced;
        for (const auto& [type, value] : p.points) {
            points[type] += value;
            squirePoints[squire][type] += value;
        }
        ++players;
    }
    // A quest is won by its medal, not by the win score.
    if (game.players.size() == 1 && !game.quest) {
        ++soloGames;
        if (game.soloWon) ++soloWins;
    }
    if (game.quest) {
        ++questGames;
        ++medals[game.medal];
    }
    lootTaken += game.bot.lootTaken;
    passes += game.bot.passes;
    forcedPasses += game.bot.forcedPasses;
    noOptionPasses += game.bot.noOptionPasses;
}

void SimReport::Print(std::ostream& out, const SimReportSettings& settings, double seconds) const {
    // The divisor for the per-game means, because loot and passes are summed over finished games
    // only.
    const int finished = games - Unfinished();
    out << "games played: " << games;
    if (!settings.title.empty()) out << " (" << settings.title << ")";
    out << "\n";
    if (!unfinished.empty()) {
        out << "games not finished: " << unfinished.size() << "\n";
        // At most five reasons are printed, while the line above gives the full number.
        for (size_t i = 0; i < unfinished.size() && i < 5; ++i)
            out << "  " << unfinished[i] << "\n";
    }
    const ScoreSummary all = Summarize(scores);
    out << "final scores (" << all.count << "): mean " << Fixed(all.mean, 2) << ", median "
        << Fixed(all.median, 1) << ", min " << all.min << ", max " << all.max
        << ", standard deviation " << Fixed(all.deviation, 2) << "\n";
    if (soloGames > 0) {
        out << "solo games won (total >= " << settings.winScore
            << "): " << Share(soloWins, soloGames) << " (" << soloWins << " of " << soloGames
            << ")\n";
    }
    out << "scores at or above:";
    for (int threshold : settings.thresholds) {
        // Counts player scores, not games, and a score equal to the threshold is included.
        const int above = static_cast<int>(
            std::count_if(scores.begin(), scores.end(), [&](int s) { return s >= threshold; }));
        out << " " << threshold << ": " << Share(above, all.count) << ";";
    }
    out << "\n";
    out << "by primary squire:\n";
    for (const auto& [name, list] : bySquire) {
        const ScoreSummary s = Summarize(list);
        out << "  " << name << ": " << s.count << " games, mean " << Fixed(s.mean, 2) << ", median "
            << Fixed(s.median, 1);
        // Each list holds at least one score, as an entry is created only when a score is pushed,
        // so the count is a valid divisor.
        if (const auto found = squirePoints.find(name); found != squirePoints.end())
            out << " (" << MeanPoints(found->second, s.count) << ")";
        out << "\n";
    }
    if (questGames > 0) {
        out << "quest medals (" << questGames << " games):";
        for (Constants::Medal medal : {Constants::Medal::None, Constants::Medal::Bronze,
                                       Constants::Medal::Silver, Constants::Medal::Gold}) {
            // The lookup is guarded because at() throws for a medal nobody earned; such medals are
            // printed with 0.
            const int n = medals.count(medal) ? medals.at(medal) : 0;
            out << " " << Platform::EnumName(medal) << " " << n << " (" << Share(n, questGames)
                << ");";
        }
        out << "\n";
    }
    // Where the points come from tells a designer which lever to pull.
    if (players > 0) out << "mean points by kind: " << MeanPoints(points, players) << "\n";
    if (finished > 0 && players > 0) {
        out << "per game: loot taken " << Fixed(static_cast<double>(lootTaken) / finished, 2)
            << ", stories passed " << Fixed(static_cast<double>(passes) / finished, 2)
            << ", cards per player "
            << Fixed(static_cast<double>(cardsPlaced) / static_cast<double>(players), 2) << "\n";
    }
    // A turn is a story faced: loot taken or passed. A forced pass is waiting, not choosing.
    if (const long turns = lootTaken + passes; turns > 0) {
        // Forced passes split into no option and no room, the latter found by subtraction. With 60
        // loot taken and 40 passes, 30 forced and 10 of those without an option, the line reads
        // 30.0% forced, 10.0% no option, 20.0% no room and 10.0% chosen.
        out << "forced passes: " << Share(forcedPasses, turns) << " of turns (no option met "
            << Share(noOptionPasses, turns) << ", no room " << Share(forcedPasses - noOptionPasses, turns)
            << "); chosen passes " << Share(passes - forcedPasses, turns) << "\n";
    }
    // Uses all games, unfinished ones included, since they took time too: 50 games in 20 seconds
    // print 2.5.
    out << "games per second: " << (seconds > 0 ? Fixed(games / seconds, 1) : std::string("n/a"))
        << " (" << Fixed(seconds, 2) << " s)\n";
}

}  // namespace Bagwright
