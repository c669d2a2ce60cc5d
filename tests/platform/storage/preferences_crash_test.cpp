// Kills a writing process at random moments and checks the store it leaves always loads
// cleanly and holds values the process really wrote.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <thread>

#include "platform/storage/preferences.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using Platform::LogLevel;
using Platform::Preferences;

constexpr int Kills = 60;
// Small enough that every count is exact as a float.
constexpr int32_t RoundStride = 100'000;
constexpr size_t TextSize = 64 * 1024;

// The companion text of write number `n`: long, and different for every n.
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

// Runs in the forked child: writes text n, float n, int n for n = first, first+1, ... and
// tells the parent once the first full round is on disk. Never returns.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& dir, int32_t first, int readyPipe) {
    Preferences::Open(dir);
    for (int32_t n = first; n < first + RoundStride; ++n) {
        Preferences::SetString("text", TextFor(n));
        Preferences::SetFloat("float", static_cast<float>(n));
        Preferences::SetInt("count", n);
        if (n == first) {
            const char ready = 'r';
            if (::write(readyPipe, &ready, 1) != 1) ::_exit(2);
        }
    }
    ::_exit(0);
}

bool WaitForReady(int readyPipe) {
    pollfd fd{readyPipe, POLLIN, 0};
    if (::poll(&fd, 1, 10'000) != 1) return false;
    char ready = 0;
    return ::read(readyPipe, &ready, 1) == 1 && ready == 'r';
}

TEST(PreferencesCrash, AKilledWriterAlwaysLeavesAWholeStore) {
    TestSupport::TempDir dir;
    TestSupport::LogCapture log;
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> delayMicros(0, 3000);

    for (int round = 0; round < Kills; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int32_t first = round * RoundStride;
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            WriteUntilKilled(dir.Path(), first, fds[1]);
        }
        ::close(fds[1]);
        const bool ready = WaitForReady(fds[0]);
        ::close(fds[0]);
        if (ready) std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(ready) << "the writer never finished its first round";
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer stopped on its own";

        log.Clear();
        Preferences::Open(dir.Path());
        ASSERT_EQ(log.Count(LogLevel::Error), 0u) << log.Dump();
        // Each round writes text, then float, then int, so the store on disk always satisfies
        // count <= float <= text <= count + 1, with every value from this round.
        const int32_t count = Preferences::GetInt("count", -1);
        const auto floatTag = static_cast<int32_t>(Preferences::GetFloat("float", -1.0f));
        const std::string text = Preferences::GetString("text", "");
        const int32_t textTag = TagOf(text);
        ASSERT_GE(count, first);
        ASSERT_LE(count, floatTag);
        ASSERT_LE(floatTag, textTag);
        ASSERT_LE(textTag, count + 1);
        ASSERT_EQ(text, TextFor(textTag));
    }
    Preferences::OpenInMemory();
}

}  // namespace
