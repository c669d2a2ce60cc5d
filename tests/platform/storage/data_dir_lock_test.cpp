// The claim on a data folder: a lock that cannot be taken is another run's, never this one's,
// and a folder removed and made again under a running game is claimed afresh, so two runs never
// both write one folder's files.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/storage/data_dir_lock.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Platform::DataDirLock;

// Another run: a child process that claims `dir` and holds it until told to end.
class OtherRun {
public:
    explicit OtherRun(const fs::path& dir) {
        int ready[2], release[2];
        EXPECT_EQ(::pipe(ready), 0);
        EXPECT_EQ(::pipe(release), 0);
        child = ::fork();
        if (child == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            DataDirLock lock(dir);
            const char c = lock.GetState() == DataDirLock::State::Held ? 'h' : 'n';
            if (::write(ready[1], &c, 1) != 1) ::_exit(2);
            char ignored;
            while (::read(release[0], &ignored, 1) > 0) {}
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        releasePipe = release[1];
        char c = 0;
        EXPECT_EQ(::read(ready[0], &c, 1), 1);
        held = c == 'h';
        ::close(ready[0]);
    }
    ~OtherRun() {
        ::close(releasePipe);
        int status = 0;
        ::waitpid(child, &status, 0);
    }
    OtherRun(const OtherRun&) = delete;
    OtherRun& operator=(const OtherRun&) = delete;

    bool held = false;

private:
    pid_t child = 0;
    int releasePipe = -1;
};

TEST(DataDirLockTest, ALockFileThatIsNoRegularFileIsNeverHeld) {
    TestSupport::TempDir dir;
    fs::create_directory(dir.Path() / DataDirLock::FileName);
    DataDirLock lock(dir.Path());
    EXPECT_NE(lock.GetState(), DataDirLock::State::Held);
    EXPECT_FALSE(lock.Confirm()) << "a lock that cannot be taken counts as another run's";
    EXPECT_NE(lock.Holder().find("cannot be locked"), std::string::npos) << lock.Holder();
}

TEST(DataDirLockTest, AFolderMadeAgainIsClaimedAfreshAndLostToARunThatTookItFirst) {
    TestSupport::TempDir root;
    const fs::path dir = root.Path() / "data";
    fs::create_directories(dir);
    DataDirLock lock(dir);
    ASSERT_EQ(lock.GetState(), DataDirLock::State::Held);

    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        OtherRun other(dir);
        ASSERT_TRUE(other.held) << "the other run found the new folder free";
        EXPECT_FALSE(lock.Confirm()) << "both runs would write the new folder";
    }
    EXPECT_EQ(lock.GetState(), DataDirLock::State::TakenElsewhere);

    // A folder made again that nobody else took is this run's still.
    TestSupport::TempDir second;
    DataDirLock mine(second.Path());
    fs::remove_all(second.Path());
    fs::create_directories(second.Path());
    EXPECT_TRUE(mine.Confirm());
    OtherRun late(second.Path());
    EXPECT_FALSE(late.held) << "the run that claimed the new folder holds it";
}

}  // namespace
