// A squire's hired achievement: unlocked through the game-services client and answered from
// the achievement list.
#include <gtest/gtest.h>

#include "game/data/achievements.h"
#include "game/data/squire.h"
#include "platform/services/local_game_services.h"
#include "support/log_capture.h"

namespace {

using Bagwright::Data::Squire;

TEST(SquireTest, TheHiredAchievementIsUnlockedAndThenReadsCompleted) {
    auto client = std::make_unique<Platform::LocalGameServices>();
    // Taken before the move, since the unique_ptr is empty once Install has the client.
    Platform::LocalGameServices& services = *client;
    Platform::GameServices::Install(std::move(client));
    Bagwright::Achievements::Forget();
    TestSupport::LogCapture log;
    services.Initialize();
    const Squire bram("Bram", {.SquireName = "Bram", .HiredAchievementID = "Hired: Bram"});

    bram.UnlockHiredAchievement();
    EXPECT_TRUE(services.IsUnlocked("Hired: Bram"));
    EXPECT_TRUE(log.Contains("Unlocking hired achievement for Bram"));
    bool completed = false;
    // The answer must arrive before the call returns: a callback kept for later would leave
    // `completed` false and hold a dangling reference to it.
    bram.CheckHiredAchievement([&](bool done) { completed = done; });
    EXPECT_TRUE(completed);

    Bagwright::Achievements::Forget();
    // The installed client outlives the test, so a fresh one replaces it and the unlock does not
    // reach later tests.
    Platform::GameServices::Install(std::make_unique<Platform::LocalGameServices>());
}

}  // namespace
