// A data file far larger than any the game writes (here a sparse 100 GB one) is refused unread
// and set aside, on every start: the store it held starts afresh and the next start is clean.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/services/local_game_services.h"
#include "platform/storage/durable_file.h"
#include "platform/storage/preferences.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Platform::DurableFile::MaxFileSize;
using Platform::DurableFile::ReadFile;
using Platform::DurableFile::ReadResult;

// 100 * 2^30 = 107,374,182,400 bytes. The operand is widened before the shift because the result
// does not fit in a 32-bit int.
constexpr std::uintmax_t Huge = std::uintmax_t{100} << 30;

struct Store {
    const char* file;
    /// Opens the store on the folder, as a start of the game does.
    std::function<void(const fs::path& dir)> open;
};
// GoogleTest finds this by argument-dependent lookup and prints the file name as the parameter's
// value.
void PrintTo(const Store& s, std::ostream* os) { *os << s.file; }

class OversizedFileTest : public ::testing::TestWithParam<Store> {
protected:
    // The preference store is static and would stay open on the folder after the test. TearDown
    // runs before the fixture's members are destroyed, so the store lets go before TempDir goes.
    void TearDown() override { Platform::Preferences::OpenInMemory(); }
    TestSupport::TempDir dir;
    TestSupport::LogCapture log;
};

// Counts names such as preferences.json.damaged-..., whatever follows the dash; each match adds 1.
size_t DamagedCopies(const fs::path& dir, const std::string& file) {
    size_t n = 0;
    for (const auto& entry : fs::directory_iterator(dir)) n += entry.path().filename().string().starts_with(file + ".damaged-");
    return n;
}

TEST_P(OversizedFileTest, IsSetAsideUnreadAndTheNextStartIsClean) {
    const Store& store = GetParam();
    const fs::path file = dir.Path() / store.file;
    { std::ofstream(file) << "{}"; }
    // Grows the file without writing the data. The stream above was closed at the end of its
    // block, so nothing is written after the resize.
    fs::resize_file(file, Huge);

    store.open(dir.Path());
    EXPECT_TRUE(log.Contains(file.string())) << log.Dump();
    EXPECT_TRUE(log.Contains("larger than any file the game writes")) << log.Dump();
    EXPECT_EQ(DamagedCopies(dir.Path(), store.file), 1u) << "the file is kept aside, not lost";

    // Cleared so that the checks below see only what the second start logs. The count must stay at
    // 1: a second copy would mean the file was set aside again.
    log.Clear();
    store.open(dir.Path());
    EXPECT_FALSE(log.Contains("larger than any file")) << log.Dump();
    EXPECT_EQ(DamagedCopies(dir.Path(), store.file), 1u);
}

// The stem becomes the test name because the dot in the full file name is not allowed there. The
// achievement service lives only for the length of its open call, so each call is a complete
// start.
INSTANTIATE_TEST_SUITE_P(
    Stores, OversizedFileTest,
    ::testing::Values(Store{"preferences.json", [](const fs::path& dir) { Platform::Preferences::Open(dir); }},
                      Store{"achievements.json", [](const fs::path& dir) { Platform::LocalGameServices services(dir); }}),
    [](const auto& info) { return std::string(fs::path(info.param.file).stem()); });

TEST(ReadFileTest, ReadsAFileOfTheMostBytesAndRefusesOneMore) {
    TestSupport::TempDir dir;
    const fs::path file = dir.Path() / "file";
    { std::ofstream(file) << "x"; }
    std::string bytes, reason;
    // The bytes added by the resize read as zeros and count toward the size, so this file sits
    // exactly on the limit.
    fs::resize_file(file, MaxFileSize);
    ASSERT_EQ(ReadFile(file, bytes, reason), ReadResult::Read) << reason;
    EXPECT_EQ(bytes.size(), MaxFileSize);
    fs::resize_file(file, MaxFileSize + 1);
    EXPECT_EQ(ReadFile(file, bytes, reason), ReadResult::Failed);
    EXPECT_NE(reason.find("not read"), std::string::npos) << reason;
}

}  // namespace
