// The game's view of the services' achievement list.
#include <gtest/gtest.h>

#include "game/data/achievements.h"
#include "platform/services/local_game_services.h"
#include "support/log_capture.h"

namespace {

using Bagwright::Achievements;

// Runs the game's achievement queries against a local service client that the tests drive through
// a raw pointer. The held list and the installed client are shared state that outlives one test,
// so the fixture resets both before and after each. One test asks without signing in and gets a
// null list plus one logged error; the other signs in, loads, and then queries the held list.
class AchievementsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Achievements::Forget();
        auto client = std::make_unique<Platform::LocalGameServices>();
        // Take the pointer before the move, which leaves client empty.
        services = client.get();
        Platform::GameServices::Install(std::move(client));
    }
    void TearDown() override {
        Achievements::Forget();
        Platform::GameServices::Install(std::make_unique<Platform::LocalGameServices>());
    }
    Platform::LocalGameServices* services = nullptr;
    TestSupport::LogCapture log;
};

TEST_F(AchievementsTest, WithoutSignInTheCallbackGetsNone) {
    bool called = false;
    Achievements::GetAchievements([&](const Achievements::List* list) {
        called = true;
        EXPECT_EQ(list, nullptr);
    });
    EXPECT_TRUE(called);
    EXPECT_EQ(log.Count(Platform::LogLevel::Error, "Can't get achievements because GameServices isn't initialized!"),
              1u);
}

TEST_F(AchievementsTest, LoadsKeepsAndAnswersQueries) {
    services->Initialize();
    services->Unlock("Hot Streak");
    // Progress of 0.6 lists this achievement without completing it, so two are loaded but only the
    // first answers true. An id that is not in the list also answers false.
    services->ReportProgress("Trailblazer", 0.6f);
    bool finished = false;
    Achievements::LoadAchievements([&] { finished = true; });
    ASSERT_TRUE(finished);
    ASSERT_TRUE(Achievements::All());
    EXPECT_EQ(Achievements::All()->size(), 2u);
    EXPECT_EQ(log.Count(Platform::LogLevel::Message, "Loaded 2 achievements."), 1u);
    std::vector<bool> answers;
    for (const char* id : {"Hot Streak", "Trailblazer", "Unknown"})
        Achievements::QueryAchievementCompleted(id, [&](bool done) { answers.push_back(done); });
    EXPECT_EQ(answers, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(log.Count(Platform::LogLevel::Message, "Loaded"), 1u) << "a held list answers at once";
}

}  // namespace
