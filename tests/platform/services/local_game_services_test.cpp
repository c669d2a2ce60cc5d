// The local game-services client: achievements and progress kept across runs, damaged files
// set aside, progress that never goes back.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/services/local_game_services.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using Platform::LocalGameServices;

class LocalGameServicesTest : public ::testing::Test {
protected:
    TestSupport::TempDir dir;
    TestSupport::LogCapture log;
};

TEST_F(LocalGameServicesTest, UnlocksAndProgressSurviveARestart) {
    {
        LocalGameServices services(dir.Path());
        EXPECT_FALSE(services.IsInitialized());
        services.Initialize();
        EXPECT_TRUE(services.IsInitialized());
        bool called = false;
        services.Unlock("First journey ", [&](bool ok) { called = ok; });
        EXPECT_TRUE(called);
        services.ReportProgress("Persistent Pack Rat", 0.02f);
        services.ReportProgress("Trailblazer", 1.0f);
    }
    LocalGameServices again(dir.Path());
    EXPECT_TRUE(again.IsUnlocked("First journey ")) << "names are kept exactly, trailing blank too";
    EXPECT_FLOAT_EQ(again.Progress("Persistent Pack Rat"), 0.02f);
    EXPECT_TRUE(again.IsUnlocked("Trailblazer")) << "full progress unlocks";
    std::vector<Platform::AchievementRecord> list;
    again.LoadAchievements([&](const auto& l) { list = l; });
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(log.Entries().size(), 0u) << log.Dump();
}

TEST_F(LocalGameServicesTest, ProgressNeverGoesBackAndAnUnlockStays) {
    LocalGameServices services(dir.Path());
    services.ReportProgress("Hot Streak", 0.6f);
    services.ReportProgress("Hot Streak", 0.2f);
    EXPECT_FLOAT_EQ(services.Progress("Hot Streak"), 0.6f);
    services.Unlock("Hot Streak");
    services.ReportProgress("Hot Streak", 0.1f);
    EXPECT_TRUE(services.IsUnlocked("Hot Streak"));
    services.ReportProgress("Odd", 7.0f);
    EXPECT_FLOAT_EQ(services.Progress("Odd"), 1.0f);
}

TEST_F(LocalGameServicesTest, ADamagedFileIsSetAsideAndNeverOverwritten) {
    const auto file = dir.Path() / "achievements.json";
    for (const char* bad : {"not json", R"({"version": 9, "achievements": {}})",
                            R"({"version": 1, "achievements": {"x": {"completed": "yes", "progress": 1}}})"}) {
        { std::ofstream(file) << bad; }
        log.Clear();
        LocalGameServices services(dir.Path());
        EXPECT_FALSE(services.IsUnlocked("x"));
        ASSERT_EQ(log.Count(Platform::LogLevel::Error), 1u) << bad << "\n" << log.Dump();
        EXPECT_NE(log.Entries()[0].text.find(file.string()), std::string::npos);
        EXPECT_NE(log.Entries()[0].text.find(".damaged-"), std::string::npos);
        services.Unlock("after");
        EXPECT_TRUE(LocalGameServices(dir.Path()).IsUnlocked("after"));
    }
    size_t asides = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        asides += entry.path().filename().string().find(".damaged-") != std::string::npos;
    EXPECT_EQ(asides, 3u) << "each damaged file is kept";
}

TEST_F(LocalGameServicesTest, ShowAchievementsUsesTheGamesScreen) {
    LocalGameServices services;
    int shown = 0;
    services.SetShowHandler([&] { ++shown; });
    services.ShowAchievements();
    EXPECT_EQ(shown, 1);
}

}  // namespace
