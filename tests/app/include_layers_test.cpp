// The layers depend downwards only (docs/architecture.md): an include that points up a layer,
// or SDL outside the backend, fails here with the file and line that brought it in.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Scans a source tree for include directives and reports those whose target begins with something
// the including file's folder is barred from. Rules holds the folder and prefix pairs;
// UpwardIncludes walks the tree, pulls the target out of an include line and holds it against the
// rules, with Under deciding which folder a file belongs to. One test runs this on the real
// sources, where an offence is a failure. The other runs it on a small tree with planted breaches,
// to show that an empty result means something.
struct LayerRule {
    std::string folder;            // under src/, e.g. "platform"
    // Written from src/ like `folder`, not relative to it: "platform/backend", not "backend".
    std::vector<std::string> but;  // subfolders of it the rule spares
    // Keeps the opening quote or bracket, so "<SDL" catches both <SDL.h> and <SDL_mixer.h>.
    std::string forbidden;         // the start of an include it may not use
};

// A folder has one row for each prefix it is denied, and rows add up: a file in game/data answers
// to the "game" rows as well as its own.
const std::vector<LayerRule>& Rules() {
    static const std::vector<LayerRule> rules = {
        {"platform", {}, "\"framework/"},
        {"platform", {}, "\"game/"},
        {"platform", {}, "\"app/"},
        {"platform", {"platform/backend"}, "<SDL"},
        {"framework", {}, "\"game/"},
        {"framework", {}, "\"app/"},
        {"framework", {}, "<SDL"},
        {"game", {}, "\"app/"},
        {"game", {}, "<SDL"},
        {"game/data", {}, "\"game/flow/"},
        {"game/data", {}, "\"game/screens/"},
        {"game/data", {}, "\"game/scene/"},
        {"game/tableau", {}, "\"game/flow/"},
        {"game/tableau", {}, "\"game/screens/"},
        {"game/tableau", {}, "\"game/scene/"},
    };
    return rules;
}

bool Under(const fs::path& file, const fs::path& src, const std::string& folder) {
    // The generic form has forward slashes on Windows too, as the rules are written.
    const std::string relative = fs::relative(file, src).generic_string();
    // The added slash keeps "game/data" from matching a sibling such as "game/database/x.h"; rfind
    // from position 0 tests the start alone.
    return relative.rfind(folder + "/", 0) == 0;
}

// Every include of the tree under `src` that breaks a rule, as "file:line: include".
std::vector<std::string> UpwardIncludes(const fs::path& src) {
    // The capture includes the delimiters, which the forbidden prefixes rely on. Anchoring at the
    // line start lets indented directives through and passes over "// #include".
    static const std::regex include(R"(^\s*#\s*include\s*([<"][^>"]+[>"]))");
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch match;
            if (!std::regex_search(line, match, include)) continue;
            const std::string target = match[1];
            for (const auto& rule : Rules()) {
                if (!Under(entry.path(), src, rule.folder) || target.rfind(rule.forbidden, 0) != 0) continue;
                bool spared = false;
                for (const auto& but : rule.but) spared = spared || Under(entry.path(), src, but);
                if (spared) continue;
                // An include that breaks two rules is reported twice, once under each.
                found.push_back(fs::relative(entry.path(), src).generic_string() + ":" + std::to_string(number) +
                                ": " + target + " (" + rule.folder + " may not include " + rule.forbidden + "…)");
            }
        }
    }
    return found;
}

TEST(IncludeLayers, NoIncludeInTheGamePointsUpALayer) {
    // ADD_FAILURE does not stop the test, so one run lists the offences together.
    for (const auto& offence : UpwardIncludes(fs::path(PM_SOURCE_DIR) / "src")) ADD_FAILURE() << offence;
}

TEST(IncludeLayers, TheCheckFindsAnUpwardIncludeAndSparesTheBackend) {
    const TestSupport::TempDir dir;
    const fs::path src = dir.Path() / "src";
    const auto write = [&](const std::string& file, const std::string& text) {
        fs::create_directories((src / file).parent_path());
        std::ofstream(src / file) << text;
    };
    // The breach sits on an indented second line, which tests both the pattern's leading blanks
    // and the line count.
    write("platform/ui/button.cpp", "#include \"platform/ui/button.h\"\n  #include \"game/data/card.h\"\n");
    write("platform/backend/sdl/window.cpp", "#include <SDL.h>\n");
    write("platform/audio/mixer.cpp", "#include <SDL_mixer.h>\n");
    write("game/tableau/card.cpp", "#include \"game/data/card.h\"\n#include \"game/flow/turn_manager.h\"\n");
    write("game/flow/turn_manager.cpp", "#include \"game/tableau/card.h\"\n");
    write("app/main.cpp", "#include \"game/flow/turn_manager.h\"\n");

    auto offences = UpwardIncludes(src);
    // Directory iteration has no fixed order, so the indexes below need a sorted list.
    std::sort(offences.begin(), offences.end());
    ASSERT_EQ(offences.size(), 3u) << ::testing::PrintToString(offences);
    EXPECT_EQ(offences[0].rfind("game/tableau/card.cpp:2: \"game/flow/turn_manager.h\"", 0), 0u) << offences[0];
    EXPECT_EQ(offences[1].rfind("platform/audio/mixer.cpp:1: <SDL_mixer.h>", 0), 0u) << offences[1];
    EXPECT_EQ(offences[2].rfind("platform/ui/button.cpp:2: \"game/data/card.h\"", 0), 0u) << offences[2];
}

}  // namespace
