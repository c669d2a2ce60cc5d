// Killed, continued, the same game: bagwright-sim plays a seeded game on a data folder, is
// killed with SIGKILL at random moments (several times in one game) and started again on the
// same folder each time, and must end with the final scores of the same game played through.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_dir.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const fs::path Sim = fs::path(PM_BINARY_DIR) / "bagwright-sim";
const fs::path Content = fs::path(PM_SOURCE_DIR) / "content";

struct KillCase {
    const char* name;
    uint64_t seed;
    std::vector<std::string> flags;
};
void PrintTo(const KillCase& c, std::ostream* os) { *os << c.name; }

// One run of the simulator in the background, its output going to a file.
class SimRun {
public:
    SimRun(const KillCase& c, const fs::path& dataDir, const fs::path& out) {
        std::vector<std::string> args = {Sim.string(), "--games", "1", "--seed", std::to_string(c.seed),
                                         "--content", Content.string(), "--data-dir", dataDir.string(),
                                         "--frame-ms", "3"};
        args.insert(args.end(), c.flags.begin(), c.flags.end());
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&files);
    }
    ~SimRun() {
        if (pid > 0 && !done) {
            kill(pid, SIGKILL);
            Wait();
        }
    }

    bool Started() const { return pid > 0; }
    bool Running() {
        if (done) return false;
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) Finish(status);
        return !done;
    }
    /// True when the kill landed before the run ended by itself.
    bool Kill() {
        if (!Running()) return false;
        kill(pid, SIGKILL);
        Wait();
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }
    int Wait() {
        if (!done) {
            int s = 0;
            waitpid(pid, &s, 0);
            Finish(s);
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    void Finish(int s) {
        status = s;
        done = true;
    }

    pid_t pid = -1;
    bool done = false;
    int status = 0;
};

std::string ResultLine(const fs::path& out) {
    std::ifstream in(out);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("game ", 0) == 0) return line;
    }
    return {};
}

// What identifies one written save: a new file is renamed over the old at every write.
std::string Stamp(const fs::path& file) {
    struct stat st {};
    if (stat(file.c_str(), &st) != 0) return {};
    return std::to_string(st.st_ino) + ":" + std::to_string(st.st_mtim.tv_sec) + "." +
           std::to_string(st.st_mtim.tv_nsec);
}

class KillResumeTest : public ::testing::TestWithParam<KillCase> {};

TEST_P(KillResumeTest, EndsWithTheScoresOfTheUninterruptedGame) {
    const KillCase& c = GetParam();
    ASSERT_TRUE(fs::exists(Sim)) << Sim;
    TestSupport::TempDir dir;
    const fs::path whole = dir.Path() / "whole", cut = dir.Path() / "cut";
    fs::create_directories(whole);
    fs::create_directories(cut);

    SimRun through(c, whole, dir.Path() / "whole.out");
    ASSERT_TRUE(through.Started());
    ASSERT_EQ(through.Wait(), 0);
    const std::string expected = ResultLine(dir.Path() / "whole.out");
    ASSERT_FALSE(expected.empty());

    // On a busy machine a game can run through on few kills; it is then cut short again,
    // elsewhere, in a fresh folder. Every try must end as the uninterrupted game did.
    std::mt19937 random(std::random_device{}());
    int kills = 0;
    std::string got;
    for (int attempt = 0; attempt < 5 && kills < 3; ++attempt) {
        fs::remove_all(cut);
        fs::create_directories(cut);
        kills = 0;
        for (int runs = 1;; ++runs) {
            ASSERT_LE(runs, 200) << "the game never ended; " << kills << " kills";
            SimRun run(c, cut, dir.Path() / "cut.out");
            ASSERT_TRUE(run.Started());
            // A few saves further on, so every run gets on, then anywhere up to 10 ms later: in a
            // frame, in the middle of a write, in the scoring.
            const int saves = std::uniform_int_distribution<int>(1, 3)(random);
            std::string last = Stamp(cut / "game.json");
            for (int seen = 0; seen < saves && run.Running(); std::this_thread::sleep_for(200us)) {
                const std::string now = Stamp(cut / "game.json");
                if (!now.empty() && now != last) {
                    last = now;
                    ++seen;
                }
            }
            std::this_thread::sleep_for(
                std::chrono::microseconds(std::uniform_int_distribution<int>(0, 10000)(random)));
            if (run.Kill()) {
                ++kills;
                continue;
            }
            ASSERT_EQ(run.Wait(), 0) << "run " << runs;
            got = ResultLine(dir.Path() / "cut.out");
            break;
        }
        EXPECT_EQ(got, expected) << kills << " kills";
        EXPECT_FALSE(fs::exists(cut / "game.json")) << "the finished game leaves no save";
    }
    RecordProperty("kills", kills);
    EXPECT_GE(kills, 3) << "too few kills landed to tell";
}

INSTANTIATE_TEST_SUITE_P(Games, KillResumeTest,
                         ::testing::Values(KillCase{"solo", 6, {}},
                                           KillCase{"two_players_stacking", 3, {"--players", "2", "--stacking"}},
                                           KillCase{"quest", 5, {"--quest", "quest_cellar_rot"}},
                                           KillCase{"three_players_both_sets", 8, {"--players", "3", "--decks", "both"}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
