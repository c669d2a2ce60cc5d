// The content loader on one fuzzed file beside the test content. The input's first line names
// the file ("cards.json"), the rest is its text; the test content around it gives references
// something to find.
#include <cstdint>
#include <fstream>
#include <string>

#include "fuzz/fuzz_dir.h"
#include "game/content/content_loader.h"

namespace {

const std::filesystem::path& ContentCopy() {
    static const std::filesystem::path dir = [] {
        const std::filesystem::path copy = Fuzz::ScratchDir() / "content";
        std::filesystem::copy(std::filesystem::path(PM_SOURCE_DIR) / "tests/game/content/fixtures", copy,
                              std::filesystem::copy_options::recursive);
        return copy;
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input = Fuzz::AsText(data, size);
    const size_t newline = input.find('\n');
    if (newline == std::string_view::npos) return 0;
    const std::string name(input.substr(0, newline));
    // A plain file name: a path could reach outside the scratch folder.
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == ".." ||
        name.find('\0') != std::string::npos) {
        return 0;
    }
    const std::filesystem::path fuzzed = ContentCopy() / "fuzzed";
    std::filesystem::create_directories(fuzzed);
    {
        std::ofstream out(fuzzed / name, std::ios::binary | std::ios::trunc);
        out << input.substr(newline + 1);
    }
    const Bagwright::ContentLoadResult result = Bagwright::LoadContent(ContentCopy());
    for (const Bagwright::ContentError& error : result.Errors) (void)error.ToString();
    Fuzz::Empty(fuzzed);
    return 0;
}
