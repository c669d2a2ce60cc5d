// What a finished game leaves behind: solo statistics, high scores, hired squires, unlocks and
// quest medals.
#include <gtest/gtest.h>

#include "flow_fixture.h"
#include "framework/core/event_dispatcher.h"
#include "game/data/squire.h"
#include "game/flow/board_manager.h"
#include "game/flow/score_manager.h"
#include "platform/storage/preferences.h"
#include "platform/services/local_game_services.h"
#include "support/log_capture.h"

namespace {

using Bagwright::AchievementManager;
using Bagwright::GameState;
using Bagwright::UnlockEvent;
using Pellmont::Events::EventDelegate;
using Pellmont::Events::EventDispatcher;

// Keeps the announcements in order of arrival, repeats included, so a test can check how often
// something was announced and not only that it was.
struct UnlockWatcher {
    std::vector<Bagwright::Constants::UnlockType> seen;
    void On(const UnlockEvent& e) { seen.push_back(e.Type); }
};

// Each test plays whole games through the flow fixture, then reads what they left in three places:
// the preferences, the local services client and the watched unlock events. All three carry on
// from one game to the next within a test.
class AchievementTest : public ::testing::Test {
protected:
    // The members, the flow fixture among them, already exist here, so the client is installed
    // after the fixture is built but before any game starts.
    void SetUp() override {
        EventDispatcher::AddListener(EventDelegate<UnlockEvent>::Of<&UnlockWatcher::On>(&unlocks));
        auto client = std::make_unique<Platform::LocalGameServices>();
        services = client.get();
        Platform::GameServices::Install(std::move(client));
    }
    // Runs before the members are destroyed, so the dispatcher never holds a delegate to a dead
    // watcher.
    void TearDown() override { EventDispatcher::RemoveListener(EventDelegate<UnlockEvent>::Of<&UnlockWatcher::On>(&unlocks)); }

    /// Plays a solo game (passing every story) to its end; `won` sets the win score so the
    /// total wins or loses.
    void PlaySoloGame(bool won, int squires = 1, bool bothDecks = false) {
        flow.StartOrdinaryGame(1, bothDecks);
        // Set once the game has started and before it is scored. A limit of 0 makes the played
        // total a win and 1000 makes it a loss, whatever cards were dealt.
        Bagwright::ScoreManager::Instance()->winScore = won ? 0 : 1000;
        flow.ChooseSquires(squires);
        ASSERT_TRUE(flow.PlayUntil(GameState::PlayerScoring));
        flow.Answer();
        // A failed ASSERT leaves only this helper; the calling test still runs on to its own
        // checks.
        ASSERT_EQ(flow.Game().State(), GameState::GameOver);
    }
    // Reloads the scene and gives it two frames to start. Preferences, the services client and the
    // watcher are outside the scene and keep their contents.
    void NextGame() {
        flow.Scene().Reload();
        flow.Step(2);
    }
    // A key that was never written reads as 0, the same as a stored 0.
    int Pref(const char* key) { return Platform::Preferences::GetInt(key, 0); }

    TestSupport::LogCapture log;
    UnlockWatcher unlocks;
    FlowTest::FlowFixture flow;
    // Not owned: Install took the client, and this pointer stays good only while that client is
    // installed.
    Platform::LocalGameServices* services = nullptr;
};

TEST_F(AchievementTest, FirstSoloGameLost) {
    PlaySoloGame(false);
    EXPECT_EQ(Pref("solocount"), 1);
    // The trailing space is part of the ID and has to match exactly.
    EXPECT_TRUE(services->IsUnlocked("First journey "));
    // One game out of fifty, so 0.02.
    EXPECT_FLOAT_EQ(services->Progress("Persistent Pack Rat"), 1.0f / 50);
    EXPECT_EQ(Pref("solostreak"), 0);
    EXPECT_EQ(Pref("solowins"), 0);
    EXPECT_TRUE(unlocks.seen.empty()) << "a lost game hires no one and unlocks nothing";
}

TEST_F(AchievementTest, WinsBuildAStreakThatALossResets) {
    for (int i = 0; i < 3; ++i) {
        PlaySoloGame(true);
        NextGame();
    }
    EXPECT_EQ(Pref("solostreak"), 3);
    EXPECT_TRUE(services->IsUnlocked("Hot Streak"));
    // Three wins make 0.6, which is three out of five.
    EXPECT_FLOAT_EQ(services->Progress("Trailblazer"), 0.6f);
    EXPECT_TRUE(services->IsUnlocked("Just Getting Started"));
    PlaySoloGame(false);
    EXPECT_EQ(Pref("solostreak"), 0);
    // The loss clears the streak alone: the wins stay at 3, and the count takes in the lost game,
    // 3 + 1 = 4.
    EXPECT_EQ(Pref("solowins"), 3);
    EXPECT_EQ(Pref("solocount"), 4);
}

TEST_F(AchievementTest, ASoloWinHiresTheSquireAndUnlocksZizuOnce) {
    PlaySoloGame(true);
    const Bagwright::Data::Squire* squire = Bagwright::BoardManager::Instance()->GetPlayer(0)->PrimarySquire();
    EXPECT_TRUE(squire->Hired());
    EXPECT_TRUE(services->IsUnlocked(squire->HiredAchievementID()));
    EXPECT_EQ(unlocks.seen, (std::vector{Bagwright::Constants::UnlockType::Zizu}));
    NextGame();
    PlaySoloGame(true);
    // The watcher still holds the first game's event, so a second announcement would make this 2.
    EXPECT_EQ(unlocks.seen.size(), 1u) << "Zizu is announced once";
}

TEST_F(AchievementTest, HighScoresUnlockTheExpansionOnceAndStackedOnesDoNot) {
    // A winning score of 1 to 999 reaches bronze and silver but not gold, so two levels are passed
    // in a single game.
    flow.ReplaceAchievements([](AchievementManager& a) {
        a.highScoreBronze = 0;
        a.highScoreSilver = 1;
        a.highScoreGold = 1000;
        a.stackedHighScoreBronze = 0;
    });
    PlaySoloGame(true);
    EXPECT_TRUE(services->IsUnlocked("High Score: Bronze"));
    EXPECT_TRUE(services->IsUnlocked("High Score: Silver"));
    EXPECT_FALSE(services->IsUnlocked("High Score: Gold"));
    EXPECT_TRUE(AchievementManager::Instance()->GlimmerfallUnlocked());
    // The same win also announces Zizu, so the expansion's events are counted instead of comparing
    // the whole list.
    auto glimmerfall = std::count(unlocks.seen.begin(), unlocks.seen.end(), Bagwright::Constants::UnlockType::Glimmerfall);
    EXPECT_EQ(glimmerfall, 1) << "the expansion is announced once";
}

TEST_F(AchievementTest, StackedHighScoreLeavesTheExpansionFlagAlone) {
    flow.ReplaceAchievements([](AchievementManager& a) { a.stackedHighScoreBronze = 0; });
    PlaySoloGame(true, 1, true);
    EXPECT_TRUE(services->IsUnlocked("Stacked High Score: Bronze"));
    EXPECT_FALSE(services->IsUnlocked("High Score: Bronze"));
    EXPECT_FALSE(AchievementManager::Instance()->GlimmerfallUnlocked());
}

TEST_F(AchievementTest, TwoSquiresGainStatisticsButNoHighScoreOrHire) {
    // With bronze at 0 a win with one squire would unlock it, so only the second squire can be
    // what holds it back.
    flow.ReplaceAchievements([](AchievementManager& a) { a.highScoreBronze = 0; });
    PlaySoloGame(true, 2);
    EXPECT_EQ(Pref("solowins"), 1);
    EXPECT_FALSE(services->IsUnlocked("High Score: Bronze"));
    EXPECT_FALSE(Bagwright::BoardManager::Instance()->GetPlayer(0)->PrimarySquire()->Hired());
    EXPECT_TRUE(unlocks.seen.empty());
}

TEST_F(AchievementTest, AQuestGameChangesNoStatistics) {
    flow.StartQuest("Bitter Brew");
    // This would count as a win in an ordinary solo game, so the untouched statistics come from
    // the quest and not from a low score.
    Bagwright::ScoreManager::Instance()->winScore = 0;
    flow.ChooseSquires();
    ASSERT_TRUE(flow.PlayUntil(GameState::PlayerScoring));
    flow.Answer();
    ASSERT_EQ(flow.Game().State(), GameState::GameOver);
    EXPECT_EQ(Pref("solocount"), 0);
    EXPECT_FALSE(services->IsUnlocked("First journey "));
    EXPECT_TRUE(unlocks.seen.empty());
}

TEST_F(AchievementTest, TeamEffortUnlocksOnceAllItsSquiresAreHired) {
    const auto* bram = flow.Content().Find<Bagwright::Data::Squire>("Bram");
    const auto* wren = flow.Content().Find<Bagwright::Data::Squire>("Wren");
    ASSERT_TRUE(bram && wren);
    PlaySoloGame(true);
    EXPECT_FALSE(services->IsUnlocked("Team Effort")) << "one win hires one squire";
    // Set directly on the shared content, so the flags must survive the reload in NextGame for the
    // second win to find the whole team hired.
    bram->SetHired(true);
    wren->SetHired(true);
    NextGame();
    PlaySoloGame(true);
    EXPECT_TRUE(services->IsUnlocked("Team Effort"));
}

}  // namespace
