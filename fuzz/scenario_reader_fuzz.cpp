// The scenario runner on a fuzzed scenario file that sits where the tableau tests keep theirs,
// so "../content" finds the tableau test content. A scenario naming any other content folder
// is passed over: it could send the loader through the whole file system.
#include <cstdint>
#include <fstream>
#include <sstream>

#include "app/scenario/scenario_runner.h"
#include "fuzz/fuzz_dir.h"
#include "platform/storage/json_text.h"

namespace {

const std::filesystem::path& ScenarioDir() {
    static const std::filesystem::path dir = [] {
        const std::filesystem::path root = Fuzz::ScratchDir();
        std::filesystem::create_directories(root / "scenarios");
        std::filesystem::create_directory_symlink(std::filesystem::path(PM_SOURCE_DIR) / "tests/game/tableau/content",
                                                  root / "content");
        return root / "scenarios";
    }();
    return dir;
}

bool NamesOtherContent(std::string_view text) {
    const auto parsed = Platform::JsonText::Parse(text, 32);
    if (!parsed.Ok() || !parsed.value.is_object()) return false;
    for (const auto& [key, value] : parsed.value.items()) {
        if (key == "content" && !(value.is_string() && value.get_ref<const std::string&>() == "../content")) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = Fuzz::AsText(data, size);
    if (NamesOtherContent(text)) return 0;
    const std::filesystem::path file = ScenarioDir() / "fuzzed.json";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << text;
    }
    Bagwright::ScenarioOptions options;
    options.json = size % 2 == 0;
    options.defaultContentDir = ScenarioDir().parent_path() / "content";
    std::ostringstream out, errors;
    Bagwright::RunScenario(file, options, out, errors);
    return 0;
}
