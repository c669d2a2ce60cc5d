// Whole games played through the real flow into a data folder: what records.json holds after
// solo games won and lost, a two-player game and a quest is what those games ended with.
#include <gtest/gtest.h>

#include "game/data/quest.h"
#include "game/records/records_file.h"
#include "game/sim/sim_harness.h"
#include "framework/core/logger.h"
#include "platform/storage/preferences.h"
#include "support/temp_dir.h"

namespace {

using namespace Bagwright;

TEST(RecordsGames, EachFinishedGameIsCountedOnceWithWhatItEndedWith) {
    const TestSupport::PlayableContent& content = TestSupport::LoadShippedContent();
    ASSERT_TRUE(content.errors.empty()) << content.errors.front();
    TestSupport::SimHarness harness(content.scene);
    TestSupport::TempDir data;
    Platform::Preferences::Open(data.Path());
    Pellmont::Logger::ScopedSwitch quiet(false);

    HeadlessPlayerSettings settings = PlayerSettingsFor(content.scene);
    Records::PlayerRecords expected;
    bool sawWin = false, sawLoss = false;
    // The greedy player wins nearly every solo game and the random one loses nearly every one.
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        settings.policy = seed % 2 ? BotPolicy::Greedy : BotPolicy::Random;
        const SimGameResult game = harness.Play(settings, seed);
        ASSERT_TRUE(game.finished) << game.unfinished;
        (game.soloWon ? sawWin : sawLoss) = true;
        Records::Count(expected, {{{game.players[0].score, game.players[0].squires[0]}}, 25, "", Constants::Medal::None});
    }
    EXPECT_TRUE(sawWin && sawLoss) << "the seeds should give a win and a loss";

    settings.policy = BotPolicy::Greedy;
    settings.players = 2;
    const SimGameResult pair = harness.Play(settings, 11);
    ASSERT_TRUE(pair.finished) << pair.unfinished;
    Records::Count(expected, {{{pair.players[0].score, pair.players[0].squires[0]},
                               {pair.players[1].score, pair.players[1].squires[0]}},
                              25, "", Constants::Medal::None});

    settings.players = 1;
    settings.quest = content.content->Find<Data::Quest>("quest_cellar_rot");
    ASSERT_TRUE(settings.quest);
    const SimGameResult quest = harness.Play(settings, 12);
    ASSERT_TRUE(quest.finished) << quest.unfinished;
    Records::Count(expected, {{{quest.players[0].score, quest.players[0].squires[0]}}, 0, "quest_cellar_rot",
                              quest.medal});

    Records::PlayerRecords written;
    std::string message;
    ASSERT_EQ(Records::RecordsFile(data.Path()).Load(written, message), Records::RecordsFile::LoadResult::Loaded)
        << message;
    EXPECT_EQ(written.single, expected.single);
    EXPECT_EQ(written.campaign, expected.campaign);
    EXPECT_EQ(written.bestBySquire, expected.bestBySquire);
    EXPECT_EQ(written.quests, expected.quests);
    EXPECT_EQ(written.streak, expected.streak);
    EXPECT_EQ(written.lastSolo, expected.lastSolo);
    // The games here carry ids the test cannot know: the last one is on the file.
    EXPECT_NE(written.lastGame, 0u) << "the game counted last is known by its id";
    expected.lastGame = written.lastGame;
    EXPECT_EQ(written, expected);
    Platform::Preferences::OpenInMemory();
}

}  // namespace
