// Killed, continued, the same game: bagwright-sim, or the game's own robot playing through the
// screens (`bagwright --headless --autoplay`), plays a seeded game on a data folder, is killed
// with SIGKILL at random moments (several times in one game) and started again on the same
// folder with the same command line each time, and must end with the final scores of the same
// game played through.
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
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/temp_dir.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const fs::path Sim = fs::path(PM_BINARY_DIR) / "bagwright-sim";
const fs::path Game = fs::path(PM_BINARY_DIR) / "bagwright";
const fs::path Content = fs::path(PM_SOURCE_DIR) / "content";

enum class Player { Sim, Screens };

struct KillCase {
    const char* name;
    Player player;
    uint64_t seed;
    std::vector<std::string> flags;
    /// The expansion and Zizu earned on the data folder (the screens offer them only then).
    bool unlocked = false;
    /// Also in the sanitizer build. A robot's game there runs minutes of killed and continued
    /// runs; the resume logic is the same in every build, and the sanitizers see the autoplay's
    /// memory in the screens' quest case and in the autoplay-against-simulator test.
    bool sanitized = true;
};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool Sanitized = true;
#else
constexpr bool Sanitized = false;
#endif
void PrintTo(const KillCase& c, std::ostream* os) { *os << c.name; }

// One run of the simulator in the background, its output going to a file.
class SimRun {
public:
    SimRun(const KillCase& c, const fs::path& dataDir, const fs::path& out) {
        std::vector<std::string> args;
        if (c.player == Player::Sim) {
            args = {Sim.string(), "--games", "1", "--frame-ms", "3"};
        } else {
            args = {Game.string(), "--headless", "--autoplay"};
        }
        for (const std::string& a : {std::string("--seed"), std::to_string(c.seed), std::string("--content"),
                                     Content.string(), std::string("--data-dir"), dataDir.string()})
            args.push_back(a);
        args.insert(args.end(), c.flags.begin(), c.flags.end());
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const std::string err = out.string() + ".err";
        posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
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

// Both programs end a finished game with the same line.
std::string ResultLine(const fs::path& out) {
    std::ifstream in(out);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("final scores:", 0) == 0) return line;
    }
    return {};
}

// The same line for a run killed after its game had ended: the simulator's line for the game
// ("game 6: scores 34"), written before the save is removed, says the same; empty when the run
// wrote neither.
std::string EndedLine(const fs::path& out) {
    if (std::string line = ResultLine(out); !line.empty()) return line;
    std::ifstream in(out);
    std::string line;
    while (std::getline(in, line)) {
        const size_t scores = line.find(": scores");
        if (line.rfind("game ", 0) == 0 && scores != std::string::npos)
            return "final scores:" + line.substr(scores + std::string(": scores").size());
    }
    return {};
}

void PrepareFolder(const fs::path& dir, const KillCase& c) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    if (!c.unlocked) return;
    std::ofstream(dir / "preferences.json")
        << "{\"floats\": {}, \"ints\": {\"glimmerfallunlocked\": 1, \"lunaunlocked\": 1}, \"texts\": {}, \"version\": 1}\n";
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
    if (Sanitized && !c.sanitized) GTEST_SKIP() << "a long robot game: killed and continued in the dev build only";
    ASSERT_TRUE(fs::exists(c.player == Player::Sim ? Sim : Game));
    TestSupport::TempDir dir;
    const fs::path whole = dir.Path() / "whole", cut = dir.Path() / "cut";
    PrepareFolder(whole, c);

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
        PrepareFolder(cut, c);
        kills = 0;
        for (int runs = 1;; ++runs) {
            // Every killed run got at least one save further, so the game's saves bound the runs; a
            // loaded machine makes each run's stretch short (a three-player game has ~175 saves).
            ASSERT_LE(runs, 600) << "the game never ended; " << kills << " kills";
            const bool saved = fs::exists(cut / "game.json");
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
                // Killed after its game had ended and the save was removed: the game is over. A
                // further run would deal it afresh in a folder the ended game unlocked things in
                // (a solo win unlocks Zizu), which is a new game, not this one continued.
                if (saved && !fs::exists(cut / "game.json")) {
                    std::ifstream err(dir.Path() / "cut.out.err");
                    const std::string said(std::istreambuf_iterator<char>(err), {});
                    EXPECT_EQ(said.find("cannot be continued"), std::string::npos) << said;
                    got = EndedLine(dir.Path() / "cut.out");
                    // Killed between the removal and the line: this try cannot tell; another.
                    if (got.empty()) kills = 0;
                    break;
                }
                continue;
            }
            ASSERT_EQ(run.Wait(), 0) << "run " << runs;
            got = ResultLine(dir.Path() / "cut.out");
            // A run started on a save goes on with it rather than dealing the game again.
            if (saved) {
                std::ifstream out(dir.Path() / "cut.out"), err(dir.Path() / "cut.out.err");
                const std::string said = std::string(std::istreambuf_iterator<char>(out), {}) +
                                         std::string(std::istreambuf_iterator<char>(err), {});
                EXPECT_NE(said.find("continu"), std::string::npos) << "the last run did not continue the saved game";
            }
            break;
        }
        if (got.empty() && kills == 0) continue;
        EXPECT_EQ(got, expected) << kills << " kills";
        EXPECT_FALSE(fs::exists(cut / "game.json")) << "the finished game leaves no save";
    }
    RecordProperty("kills", kills);
    EXPECT_GE(kills, 3) << "too few kills landed to tell";
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A kill aimed between the game's end being counted (the preferences take the statistics) and the
// save of the game-over screen, written a few milliseconds later: the run started again continues
// the scoring and reaches the end once more, and the game is still counted once.
TEST(KillAtGameOverTest, AGameKilledAsItIsCountedIsCountedOnce) {
    ASSERT_TRUE(fs::exists(Sim));
    const KillCase solo{"solo", Player::Sim, 6, {}};
    TestSupport::TempDir dir;
    const fs::path data = dir.Path() / "data";
    int landed = 0;
    for (int attempt = 0; attempt < 10 && landed == 0; ++attempt) {
        PrepareFolder(data, solo);
        SimRun run(solo, data, dir.Path() / "run.out");
        ASSERT_TRUE(run.Started());
        while (run.Running() && ReadText(data / "preferences.json").find("solocount") == std::string::npos)
            std::this_thread::sleep_for(50us);
        if (!run.Kill()) continue;
        // Too late when the game-over screen is saved already, or the finished game's save is gone:
        // the run after would start a game of its own.
        if (!fs::exists(data / "game.json") ||
            ReadText(data / "game.json").find("\"state\": \"GameOver\"") != std::string::npos)
            continue;
        ++landed;
        SimRun again(solo, data, dir.Path() / "again.out");
        ASSERT_TRUE(again.Started());
        ASSERT_EQ(again.Wait(), 0) << ReadText(dir.Path() / "again.out.err");
        EXPECT_NE(ReadText(dir.Path() / "again.out").find("final scores:"), std::string::npos);
        const std::string prefs = ReadText(data / "preferences.json");
        EXPECT_NE(prefs.find("\"solocount\": 1"), std::string::npos) << prefs;
        // The records are written in the same step, before the preferences: counted once too.
        const nlohmann::json records = nlohmann::json::parse(ReadText(data / "records.json"), nullptr, false);
        ASSERT_FALSE(records.is_discarded()) << ReadText(data / "records.json");
        EXPECT_EQ(records["singleGames"][0]["gamesPlayed"], 1) << records.dump();
        EXPECT_EQ(records["lastSoloScores"].size(), 1u) << records.dump();
    }
    RecordProperty("kills", landed);
    EXPECT_EQ(landed, 1) << "no kill landed between the count and the game-over save";
}

INSTANTIATE_TEST_SUITE_P(Games, KillResumeTest,
                         ::testing::Values(KillCase{"solo", Player::Sim, 6, {}},
                                           KillCase{"two_players_stacking", Player::Sim, 3, {"--players", "2", "--stacking"}},
                                           KillCase{"quest", Player::Sim, 5, {"--quest", "quest_cellar_rot"}},
                                           // The second player turns a morph rune into an item.
                                           KillCase{"three_players_both_sets", Player::Sim, 13,
                                                    {"--players", "3", "--decks", "both"}},
                                           KillCase{"screens_solo", Player::Screens, 6, {}, false, false},
                                           KillCase{"screens_two_players_both_sets_stacking", Player::Screens, 3,
                                                    {"--players", "2", "--decks", "both", "--stacking"}, true, false},
                                           KillCase{"screens_quest", Player::Screens, 5, {"--quest", "quest_cellar_rot"}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
