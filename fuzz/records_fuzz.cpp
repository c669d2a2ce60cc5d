// records.json fuzzed: read it, count a game into it (a damaged file is set aside, a good one
// rewritten) and read what was written, which must be whole and hold the counted game.
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "fuzz/fuzz_dir.h"
#include "game/records/records_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Bagwright::Records;
    const std::filesystem::path dir = Fuzz::ScratchDir() / "records";
    std::filesystem::create_directories(dir);
    {
        std::ofstream out(dir / RecordsFile::FileName, std::ios::binary | std::ios::trunc);
        out << Fuzz::AsText(data, size);
    }
    const RecordsFile file(dir);
    PlayerRecords before;
    std::string message;
    const bool good = file.Load(before, message) == RecordsFile::LoadResult::Loaded;
    if (good) {
        // Load set nothing aside: the fuzzed file is still there for Add to read.
        PlayerRecords back;
        std::string reason;
        if (!FromJson(ToJson(before), back, reason) || !(back == before)) std::abort();
    }
    FinishedGame game{{{26, "pim"}}, 25, "", Bagwright::Constants::Medal::None};
    file.Add(game, message);
    PlayerRecords after;
    if (file.Load(after, message) != RecordsFile::LoadResult::Loaded) std::abort();
    if (after.single[0].played < 1) std::abort();
    Fuzz::Empty(dir);
    return 0;
}
