// `bagwright --autoplay` says it continued the saved game only when it did: a save that Continue
// offers but the rules then refuse is set aside, and the new game dealt in its place is no
// continued game.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <thread>

#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

const fs::path Sim = fs::path(PM_BINARY_DIR) / "bagwright-sim";
const fs::path Game = fs::path(PM_BINARY_DIR) / "bagwright";
const fs::path Content = fs::path(PM_SOURCE_DIR) / "content";

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A save of a real game with a card laid: the simulator plays slowly on the folder and is
// stopped once one is written.
Json SaveWithACardLaid(const fs::path& dir) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::execl(Sim.c_str(), Sim.c_str(), "--games", "1", "--frame-ms", "5", "--seed", "6", "--content",
                Content.c_str(), "--data-dir", dir.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    Json found;
    for (int tries = 0; tries < 6000 && found.is_null(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const Json doc = Json::parse(ReadAll(dir / "game.json"), nullptr, false);
        if (!doc.is_discarded() && doc.contains("players") && !doc["players"][0]["cards"].empty()) found = doc;
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    return found;
}

TEST(AutoplayContinueTest, ASaveTheRulesRefuseIsNoContinuedGame) {
    ASSERT_TRUE(fs::exists(Sim) && fs::exists(Game));
    TestSupport::TempDir dir;
    Json save = SaveWithACardLaid(dir.Path());
    ASSERT_FALSE(save.is_null()) << "the simulator wrote no save with a card laid";
    // A rune choice on an item that is no morph rune: only laying the cards again tells.
    save["players"][0]["runes"] = Json::array({{{"card", 0}, {"item", 0}, {"chosen", "red_draught"}}});
    { std::ofstream(dir.Path() / "game.json") << save.dump(1); }

    const fs::path out = dir.Path() / "out.txt";
    const std::string command = "'" + Game.string() + "' --headless --autoplay --seed 6 --content '" +
                                Content.string() + "' --data-dir '" + dir.Path().string() + "' >'" + out.string() +
                                "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << ReadAll(out);
    const std::string said = ReadAll(out);
    EXPECT_NE(said.find("cannot be continued"), std::string::npos) << said;
    EXPECT_EQ(said.find("continued the saved game"), std::string::npos) << said;
    EXPECT_NE(said.find("final scores:"), std::string::npos) << said;
}

}  // namespace
