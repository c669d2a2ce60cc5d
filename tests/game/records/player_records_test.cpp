// The records a finished game leaves: each kind of game counted where it belongs, the chart's
// window of the last solo scores, records.json read back exactly, and a damaged file set aside
// with its field named while the game goes on counting.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/records/player_records.h"
#include "game/records/records_file.h"
#include "game/screens/ui_records_screen.h"
#include "platform/storage/durable_file.h"
#include "support/temp_dir.h"

namespace {

using namespace Bagwright::Records;
using Bagwright::Constants::Medal;

// A game with one player and no medal, counted among the solo games. A total that reaches the goal
// is a win: against the default 25, a 25 wins and a 20 loses.
FinishedGame Solo(int total, const char* squire = "pim", int goal = 25) { return {{{total, squire}}, goal, "", Medal::None}; }

TEST(PlayerRecords, EachKindOfGameCountsInItsOwnPlace) {
    PlayerRecords r;
    Count(r, Solo(27));  // a win
    Count(r, Solo(20));  // a loss ends the streak
    Count(r, Solo(25));
    Count(r, Solo(31, "wren"));
    // Two players make this one game but two scores. It goes to single[1] and leaves the streak
    // and the solo chart as they were, while 18 and 33 both enter the average and the best scores.
    Count(r, {{{18, "pim"}, {33, "bram"}}, 25, "", Medal::None});
    // A quest id sends a game to the campaign, where a medal stands for the win. The Silver has a
    // lower score than the Bronze that follows, so the better medal and the better score belong to
    // different attempts.
    Count(r, {{{15, "nettle"}}, 0, "quest_millbrook_errand", Medal::Silver});
    Count(r, {{{16, "nettle"}}, 0, "quest_millbrook_errand", Medal::Bronze});
    Count(r, {{{9, "nettle"}}, 0, "quest_cellar_rot", Medal::None});

    // single is indexed by the number of players less one. Of the four solo totals 27, 20, 25 and
    // 31, three reach 25.
    EXPECT_EQ(r.single[0], (ModeRecord{4, 3}));
    EXPECT_EQ(r.single[1], (ModeRecord{1, 0})) << "a pass-and-play game counts no win";
    EXPECT_EQ(r.campaign, (ModeRecord{3, 2}));
    EXPECT_EQ(r.GamesPlayed(), 8);
    // The 20 sets the streak back to zero, then 25 and 31 make two. Neither the two-player game
    // nor the quest left without a medal breaks it.
    EXPECT_EQ(r.streak, 2);
    EXPECT_EQ(r.longestStreak, 2);
    EXPECT_EQ(r.bestScore, 33) << "every player of a single game counts";
    EXPECT_EQ(r.scoresCounted, 6);
    // 27 + 20 + 25 + 31 + 18 + 33 = 154, and 154 / 6 is 25.67; plain integer division would give
    // 25.
    EXPECT_EQ(r.AverageScore(), 26) << "154 over 6, rounded";
    EXPECT_EQ(r.bestBySquire, (std::map<std::string, int>{{"pim", 27}, {"wren", 31}, {"bram", 33}}))
        << "quests keep their own scores";
    EXPECT_EQ(r.quests.at("quest_millbrook_errand"), (QuestRecord{Medal::Silver, 15, 2}))
        << "a better score with a lesser medal is not the best attempt";
    EXPECT_EQ(r.quests.at("quest_cellar_rot"), (QuestRecord{Medal::None, 9, 1}));
    ASSERT_EQ(r.lastSolo.size(), 4u);
    EXPECT_EQ(r.lastSolo.back(), (SoloScore{31, 25}));
}

TEST(PlayerRecords, TheChartKeepsTheLastTwentySoloScoresAndScalesToTheTallest) {
    PlayerRecords r;
    // The totals run from 0 to 24 in order. The five oldest drop off the front, which leaves 5 to
    // 24, oldest first.
    for (int i = 0; i < 25; ++i) Count(r, Solo(i, "pim", 20));
    ASSERT_EQ(r.lastSolo.size(), ChartLength);
    EXPECT_EQ(r.lastSolo.front().score, 5);
    EXPECT_EQ(r.lastSolo.back().score, 24);

    int top = 0;
    // top is filled in by the call and scales scores and goals alike. The largest value here is 25
    // and the scale comes out at 30, so a score of 12 stands at 0.4 of the height.
    const std::vector<Bagwright::ChartBar> bars = Bagwright::ChartBars({{-3, 25}, {12, 25}, {25, 25}}, top);
    EXPECT_EQ(top, 30);
    ASSERT_EQ(bars.size(), 3u);
    EXPECT_EQ(bars[0].score, 0.0f) << "a total below zero stands at the foot";
    EXPECT_FLOAT_EQ(bars[1].score, 12.0f / 30);
    EXPECT_FLOAT_EQ(bars[2].goal, 25.0f / 30);
    EXPECT_FALSE(bars[1].reached);
    EXPECT_TRUE(bars[2].reached);
    EXPECT_TRUE(Bagwright::ChartBars({}, top).empty());
    EXPECT_GT(top, 0);
}

TEST(RecordsJson, WhatIsWrittenIsReadBackExactly) {
    PlayerRecords r;
    // The total is below zero, and the name with quotes in it has to survive as a key of
    // bestBySquire.
    Count(r, Solo(-4, "pim \"the quick\""));
    Count(r, {{{1, ""}, {2, "b"}, {3, "c"}, {4, "d"}}, 25, "", Medal::None});
    Count(r, {{{22, "nettle"}}, 0, "quest_grand_tally", Medal::Gold});
    PlayerRecords back;
    std::string reason;
    ASSERT_TRUE(FromJson(ToJson(r), back, reason)) << reason;
    EXPECT_EQ(back, r);
    // back still holds the three games read above, so it only equals an empty record if reading
    // replaces everything and merges nothing.
    ASSERT_TRUE(FromJson(ToJson(PlayerRecords{}), back, reason)) << reason;
    EXPECT_EQ(back, PlayerRecords{});
}

TEST(RecordsJson, ADamagedFileIsRefusedNamingTheField) {
    PlayerRecords r;
    Count(r, Solo(26));
    const std::string good = ToJson(r);
    // Replaces the first match in a copy of the good file. Text that is not found is reported by
    // name, so a renamed field cannot quietly leave a case undamaged.
    auto with = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    struct Case {
        std::string text;
        std::string named;
    };
    const Case cases[] = {
        {"", "not valid JSON"},
        {"[1]", "expected an object"},
        {with("\"version\": 1", "\"version\": 2"), "version"},
        {with("\"gamesWon\": 1", "\"gamesWon\": 2"), "more wins than games played"},
        {with("\"gamesPlayed\": 1", "\"gamesPlayed\": -1"), "singleGames[0].gamesPlayed"},
        {with("\"gamesPlayed\": 1", "\"gamesPlayed\": 1.5"), "singleGames[0].gamesPlayed"},
        {with("\"bestScore\": 26", "\"bestScore\": \"26\""), "bestScore"},
        {with("\"streak\": 1", "\"streak\": 1, \"streak\": 0"), "given more than once"},
        {with("\"streak\": 1", "\"streak\": 2"), "longer than longestStreak"},
        {with("\"pim\": 26", "\"pim\": 1e400"), ""},
        {with("\"pim\": 26", "\"pim\": true"), "bestBySquire"},
        {with("\"goal\": 25", "\"goal\": 25, \"when\": 3"), "lastSoloScores[0]"},
        {with("\"version\": 1,", "\"version\": 1, \"extra\": {},"), "extra"},
        {with("\"quests\": {}", "\"quests\": {\"q\": {\"medal\": 4, \"bestScore\": 1, \"attempts\": 1}}"),
         "quests.\"q\".medal"},
        {with("\"lastSoloScores\": [", "\"lastSoloScores\": [" + std::string(200, '[')), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 300));
        // Fresh for each case, so whatever a refused read leaves behind comes from that case
        // alone.
        PlayerRecords read;
        std::string reason;
        EXPECT_FALSE(FromJson(c.text, read, reason));
        EXPECT_NE(reason.find(c.named), std::string::npos) << reason;
        EXPECT_EQ(read, PlayerRecords{}) << "nothing half read is kept";
    }
}

TEST(RecordsFileTest, ADamagedFileIsSetAsideWithAMessageAndTheNextGameStartsAfresh) {
    TestSupport::TempDir dir;
    const RecordsFile file(dir.Path());
    std::string message;
    PlayerRecords r;
    EXPECT_EQ(file.Load(r, message), RecordsFile::LoadResult::Missing);
    // The first Add starts the file and the second builds on it: both games are on disk when Load
    // reads them back.
    ASSERT_TRUE(file.Add(Solo(30), message)) << message;
    ASSERT_TRUE(file.Add(Solo(10), message)) << message;
    ASSERT_EQ(file.Load(r, message), RecordsFile::LoadResult::Loaded);
    EXPECT_EQ(r.single[0], (ModeRecord{2, 1}));

    { std::ofstream(file.Path(), std::ios::trunc) << "{\"version\": 1, \"singleGames\": ["; }
    // Add returns false and yet counts the game: the result reports the trouble, and the message
    // names both the damaged file and the one it became.
    EXPECT_FALSE(file.Add(Solo(26), message));
    EXPECT_NE(message.find("records.json is damaged"), std::string::npos) << message;
    EXPECT_NE(message.find("records.json.damaged-"), std::string::npos) << message;
    size_t aside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        aside += entry.path().filename().string().starts_with("records.json.damaged-");
    EXPECT_EQ(aside, 1u) << "the damaged file is kept, not overwritten";
    ASSERT_EQ(file.Load(r, message), RecordsFile::LoadResult::Loaded);
    // The 30 and the 10 went aside with the damaged file; the one game and one win here are the
    // 26.
    EXPECT_EQ(r.single[0], (ModeRecord{1, 1})) << "the game that found the damage still counts";
}

}  // namespace
