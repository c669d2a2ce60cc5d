// Kills a process writing the preference store and the achievement file at random moments,
// opening included, and checks that what it leaves is exactly the state after its last
// confirmed write or after the write it was in the middle of.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "platform/services/local_game_services.h"
#include "platform/storage/preferences.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using Platform::LocalGameServices;
using Platform::LogLevel;
using Platform::Preferences;

constexpr int Kills = 60;
constexpr size_t TextSize = 64 * 1024;
constexpr const char* Achievement = "Persistent Pack Rat";
// Progress steps exact as floats for every write number the test reaches.
constexpr float ProgressStep = 1.0f / 16777216.0f;

// Write j sets one value: j % 3 picks the text, the count or the achievement's progress.
enum Kind { Text = 0, Count = 1, Progress = 2 };

std::string TextFor(int32_t n) {
    const std::string tag = "<" + std::to_string(n) + ">";
    std::string text;
    text.reserve(TextSize + tag.size());
    while (text.size() < TextSize) text += tag;
    return text;
}

int32_t TagOf(const std::string& text) {
    if (text.size() < 3 || text[0] != '<') return -1;
    const size_t end = text.find('>');
    return end == std::string::npos ? -1 : std::stoi(text.substr(1, end - 1));
}

// What the files hold after writes 0..j: the last write of each kind, -1 when none yet.
struct State {
    int32_t text = -1;
    int32_t count = -1;
    int32_t progress = -1;

    bool operator==(const State&) const = default;
};

int32_t LastOfKind(int32_t j, Kind kind) {
    if (j < kind) return -1;
    return j - ((j - kind) % 3);
}

State After(int32_t j) { return {LastOfKind(j, Text), LastOfKind(j, Count), LastOfKind(j, Progress)}; }

std::string ToString(const State& s) {
    return "{text " + std::to_string(s.text) + ", count " + std::to_string(s.count) + ", progress " +
           std::to_string(s.progress) + "}";
}

// Runs in the forked child: opens both files, then does writes first, first+1, ... and sends
// each write's number down the pipe once it has returned. Never returns.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& dir, int32_t first, int confirmPipe) {
    Preferences::Open(dir);
    LocalGameServices services(dir);
    for (int32_t j = first;; ++j) {
        switch (j % 3) {
            case Text: Preferences::SetString("text", TextFor(j)); break;
            case Count: Preferences::SetInt("count", j); break;
            default: services.ReportProgress(Achievement, static_cast<float>(j + 1) * ProgressStep); break;
        }
        if (::write(confirmPipe, &j, sizeof j) != sizeof j) ::_exit(2);
    }
}

// The number of the last write the child confirmed, or nothing.
std::optional<int32_t> LastConfirmed(int confirmPipe) {
    std::optional<int32_t> last;
    int32_t j = 0;
    while (::read(confirmPipe, &j, sizeof j) == sizeof j) last = j;
    return last;
}

bool WaitForFirstWrite(int confirmPipe) {
    pollfd fd{confirmPipe, POLLIN, 0};
    return ::poll(&fd, 1, 10'000) == 1;
}

State ReadState(const std::filesystem::path& dir) {
    Preferences::Open(dir);
    State s;
    s.text = TagOf(Preferences::GetString("text", ""));
    s.count = Preferences::GetInt("count", -1);
    LocalGameServices services(dir);
    const float progress = services.Progress(Achievement);
    s.progress = progress > 0 ? static_cast<int32_t>(progress / ProgressStep) - 1 : -1;
    // Let go of the directory, so the next writer can claim it.
    Preferences::OpenInMemory();
    return s;
}

TEST(PreferencesCrash, AKilledWriterLeavesItsLastConfirmedWriteOrTheNext) {
    TestSupport::TempDir dir;
    TestSupport::LogCapture log;
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> delayMicros(0, 3000);
    std::uniform_int_distribution<int> openingMicros(0, 400);

    int32_t onDisk = -1;  // the write the files hold, as checked after the previous kill
    int killedWhileOpening = 0;
    for (int round = 0; round < Kills; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Every third kill comes before the first write: while the child opens the files.
        const bool duringOpening = round % 3 == 2;
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            WriteUntilKilled(dir.Path(), onDisk + 1, fds[1]);
        }
        ::close(fds[1]);
        if (duringOpening) {
            std::this_thread::sleep_for(std::chrono::microseconds(openingMicros(random)));
        } else {
            ASSERT_TRUE(WaitForFirstWrite(fds[0])) << "the writer never finished a write";
            std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer stopped on its own";
        ::fcntl(fds[0], F_SETFL, O_NONBLOCK);
        const std::optional<int32_t> confirmed = LastConfirmed(fds[0]);
        ::close(fds[0]);
        if (!confirmed) ++killedWhileOpening;

        log.Clear();
        const State found = ReadState(dir.Path());
        ASSERT_EQ(log.Count(LogLevel::Error), 0u) << log.Dump();
        const int32_t last = confirmed.value_or(onDisk);
        const bool isLast = found == After(last);
        const bool isNext = found == After(last + 1);
        ASSERT_TRUE(isLast || isNext) << "found " << ToString(found) << ", expected " << ToString(After(last))
                                      << " or " << ToString(After(last + 1));
        onDisk = isNext ? last + 1 : last;
    }
    EXPECT_GT(killedWhileOpening, 0) << "no kill landed before the first write";
}

}  // namespace
