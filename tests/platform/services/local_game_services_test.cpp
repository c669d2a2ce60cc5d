// The local game-services client: achievements and progress kept across runs, damaged files
// set aside, progress that never goes back.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "platform/services/local_game_services.h"
#include "platform/storage/preferences.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using Platform::LocalGameServices;

// Runs the local achievement client against a temporary directory and checks what reaches the
// disk, mostly by opening a second client on the same directory. The tests cover normal saving,
// damaged or odd files, and two processes sharing one directory. The captured log matters as much
// as the data: a repaired problem must be reported exactly once, and normal use must report
// nothing.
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
        // The callback runs before Unlock returns, which is why it may capture a local variable by
        // reference.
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
    // Three entries: one unlocked directly, one in progress, and one unlocked by reaching full
    // progress.
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(log.Entries().size(), 0u) << log.Dump();
}

TEST_F(LocalGameServicesTest, ProgressNeverGoesBackAndAnUnlockStays) {
    LocalGameServices services(dir.Path());
    services.ReportProgress("Hot Streak", 0.6f);
    // A lower report is ignored, so the stored value stays at 0.6.
    services.ReportProgress("Hot Streak", 0.2f);
    EXPECT_FLOAT_EQ(services.Progress("Hot Streak"), 0.6f);
    services.Unlock("Hot Streak");
    services.ReportProgress("Hot Streak", 0.1f);
    EXPECT_TRUE(services.IsUnlocked("Hot Streak"));
    services.ReportProgress("Odd", 7.0f);
    // Progress above 1 is cut to 1 rather than stored or refused.
    EXPECT_FLOAT_EQ(services.Progress("Odd"), 1.0f);
}

TEST_F(LocalGameServicesTest, ADamagedFileIsSetAsideAndNeverOverwritten) {
    const auto file = dir.Path() / "achievements.json";
    // One sample for each kind of damage: text that does not parse, a version that is not
    // accepted, and a field of the wrong type.
    for (const char* bad : {"not json", R"({"version": 9, "achievements": {}})",
                            R"({"version": 1, "achievements": {"x": {"completed": "yes", "progress": 1}}})"}) {
        { std::ofstream(file) << bad; }
        log.Clear();
        LocalGameServices services(dir.Path());
        EXPECT_FALSE(services.IsUnlocked("x"));
        ASSERT_EQ(log.Count(Platform::LogLevel::Error), 1u) << bad << "\n" << log.Dump();
        EXPECT_NE(log.Entries()[0].text.find(file.string()), std::string::npos);
        EXPECT_NE(log.Entries()[0].text.find(".damaged-"), std::string::npos);
        // Saving still works after the damaged file has been moved away, and writes a new file
        // under the usual name.
        services.Unlock("after");
        EXPECT_TRUE(LocalGameServices(dir.Path()).IsUnlocked("after"));
    }
    size_t asides = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        asides += entry.path().filename().string().find(".damaged-") != std::string::npos;
    // Three rounds leave three files, so the names given to the copies must not collide.
    EXPECT_EQ(asides, 3u) << "each damaged file is kept";
}

std::vector<std::filesystem::path> DamagedCopies(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> copies;
    // The iteration order of a directory is unspecified, so callers should rely on the number of
    // copies and not on their order.
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename().string().starts_with("achievements.json.damaged-")) copies.push_back(entry.path());
    return copies;
}

std::string ReadBytes(const std::filesystem::path& path) {
    // Binary mode keeps the bytes as they are, so a copy can be compared exactly. A missing or
    // empty file gives an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// One damaged entry and what should come of it. The name becomes part of the test name, so it must
// be unique and use only letters, digits and underscores; reported need only be a part of the
// logged text.
struct BadEntryCase {
    const char* name;
    std::string entries;  // inside "achievements", beside a good entry "kept"
    std::string reported;
    bool unlocked;  // what "a" reads as afterwards
    float progress;
};

// The test library finds this by its parameter type and prints the short name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const BadEntryCase& c, std::ostream* os) { *os << c.name; }

// The fixture already derives from Test, so the parameter comes in through the separate interface
// class rather than TestWithParam.
class AchievementBadEntryTest : public LocalGameServicesTest, public ::testing::WithParamInterface<BadEntryCase> {};

TEST_P(AchievementBadEntryTest, IsNamedAndEveryGoodEntryIsKept) {
    const BadEntryCase& c = GetParam();
    const auto file = dir.Path() / "achievements.json";
    // The entries are spliced in as raw text before the two closing braces, so a case may also
    // close the section early and open another, as repeated_section does.
    const std::string original = R"({"version": 1, "achievements": {"kept": {"completed": true, "progress": 1}, )" +
                                 c.entries + "}}";
    { std::ofstream(file) << original; }
    LocalGameServices services(dir.Path());
    EXPECT_TRUE(services.IsUnlocked("kept"));
    // A rejected entry is dropped whole: the case with the unknown field says completed, yet "a"
    // reads as locked with no progress.
    EXPECT_EQ(services.IsUnlocked("a"), c.unlocked);
    EXPECT_FLOAT_EQ(services.Progress("a"), c.progress);
    ASSERT_EQ(log.Count(Platform::LogLevel::Error), 1u) << log.Dump();
    EXPECT_TRUE(log.Contains(c.reported)) << log.Dump();
    const auto copies = DamagedCopies(dir.Path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadBytes(copies[0]), original);

    log.Clear();
    // Nothing was changed through the first client, so a second start without errors shows that
    // loading alone replaced the damaged file with a good one.
    LocalGameServices again(dir.Path());
    EXPECT_TRUE(again.IsUnlocked("kept"));
    EXPECT_FLOAT_EQ(again.Progress("a"), c.progress);
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 0u) << log.Dump();
}

// The two repeated cases keep data where the others drop it: of 0.5 and 0.25 for one id the larger
// stays, and an entry from the first section survives the second. The last argument names each
// test after its case.
INSTANTIATE_TEST_SUITE_P(
    Entries, AchievementBadEntryTest,
    ::testing::Values(
        // Converting 1e308 to a float is undefined, so the range is checked first.
        BadEntryCase{"huge_progress", R"("a": {"completed": false, "progress": 1e308})",
                     "achievements.\"a\": expected {\"completed\": true or false, \"progress\": a number from 0 to 1}, "
                     "found \"progress\" the number 1e+308",
                     false, 0},
        BadEntryCase{"negative_progress", R"("a": {"completed": false, "progress": -5})", "found \"progress\" the number -5",
                     false, 0},
        BadEntryCase{"progress_as_text", R"("a": {"completed": false, "progress": "half"})",
                     "found \"progress\" a string", false, 0},
        BadEntryCase{"repeated_id", R"("a": {"completed": false, "progress": 0.5}, "a": {"completed": false, "progress": 0.25})",
                     "achievements.\"a\": appears more than once; the furthest progress is kept", false, 0.5f},
        BadEntryCase{"repeated_section",
                     R"("a": {"completed": false, "progress": 0.5}}, "achievements": {"b": {"completed": true, "progress": 1})",
                     "\"achievements\": appears more than once", false, 0.5f},
        BadEntryCase{"unknown_field", R"("a": {"completed": true, "progress": 1, "when": 3})", "found a field \"when\"",
                     false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalGameServicesTest, AFifoInPlaceOfTheFileIsSetAsideWithoutWaiting) {
    const auto file = dir.Path() / "achievements.json";
    // Opening a FIFO for reading normally blocks until someone writes to it, so a client that
    // simply opened the path would hang here.
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    LocalGameServices services(dir.Path());
    ASSERT_EQ(log.Count(Platform::LogLevel::Error), 1u) << log.Dump();
    EXPECT_TRUE(log.Contains("not a regular file")) << log.Dump();
    ASSERT_EQ(DamagedCopies(dir.Path()).size(), 1u);
    // A FIFO where the temporary file goes must not stall the save either.
    ASSERT_EQ(::mkfifo((dir.Path() / "achievements.json.tmp").c_str(), 0600), 0);
    services.Unlock("after");
    EXPECT_TRUE(LocalGameServices(dir.Path()).IsUnlocked("after"));
    // Still the one error from loading: the second FIFO is dealt with without another report.
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 1u) << log.Dump();
}

TEST_F(LocalGameServicesTest, ASecondRunReadsButNeverSaves) {
    { LocalGameServices(dir.Path()).Unlock("before"); }
    // One pipe carries the child's signal that it has saved; the other holds the child back until
    // the parent closes its end.
    int ready[2], release[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child closes the ends it does not use. If it kept its own write end of release, its read
    // loop below would never see the end of the stream.
    if (child == 0) {
        ::close(ready[0]);
        ::close(release[1]);
        LocalGameServices first(dir.Path());
        first.Unlock("theirs");
        char c = 'r';
        if (::write(ready[1], &c, 1) != 1) ::_exit(2);
        // Blocks until the parent closes the pipe, which keeps the first client alive for the
        // whole life of the second.
        while (::read(release[0], &c, 1) > 0) {}
        // The child leaves through _exit, which runs no destructors, so this progress has to be on
        // disk by the time the call returns.
        first.ReportProgress("their progress", 0.5f);
        ::_exit(0);
    }
    ::close(ready[1]);
    ::close(release[0]);
    char c = 0;
    // If the child dies early, the read returns 0 and the test fails instead of hanging, because
    // the parent has closed its own write end.
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    {
        LocalGameServices second(dir.Path());
        EXPECT_TRUE(second.IsUnlocked("before"));
        EXPECT_TRUE(second.IsUnlocked("theirs"));
        ASSERT_EQ(log.Count(Platform::LogLevel::Error), 1u) << log.Dump();
        EXPECT_TRUE(log.Contains("is using the data directory")) << log.Dump();
        // Accepted without a failure here, but it must not reach the file; the last check looks
        // for it there.
        second.Unlock("mine");
    }
    ::close(release[1]);
    ::close(ready[0]);
    int status = 0;
    // Waiting makes sure the child's last save is finished before the file is read again.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    LocalGameServices after(dir.Path());
    EXPECT_FLOAT_EQ(after.Progress("their progress"), 0.5f) << "the first run kept saving";
    EXPECT_FALSE(after.IsUnlocked("mine"));
}

TEST_F(LocalGameServicesTest, TheStoreAndTheAchievementsOfOneRunShareTheDirectory) {
    // Both users of the directory belong to one process, so neither may report the other as a
    // second run.
    Platform::Preferences::Open(dir.Path());
    LocalGameServices services(dir.Path());
    Platform::Preferences::SetInt("solocount", 1);
    services.Unlock("a");
    // Letting go of the store closes its hold on the lock file; the achievements keep saving.
    Platform::Preferences::OpenInMemory();
    services.Unlock("b");
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 0u) << log.Dump();
    EXPECT_TRUE(LocalGameServices(dir.Path()).IsUnlocked("b"));
}

TEST_F(LocalGameServicesTest, ShowAchievementsUsesTheGamesScreen) {
    // Built without a directory, since showing the screen needs only the handler.
    LocalGameServices services;
    int shown = 0;
    services.SetShowHandler([&] { ++shown; });
    services.ShowAchievements();
    EXPECT_EQ(shown, 1);
}

}  // namespace
