// The saved game read from a fuzzed game.json and resolved against the shipped content; one
// that loads must write out and read back the same.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "fuzz/fuzz_dir.h"
#include "game/content/content_loader.h"
#include "game/save/save_file.h"
#include "game/save/saved_game_json.h"

namespace {

const Bagwright::ContentSet& Shipped() {
    // Loaded on the first input and kept for the whole process, so later inputs cost only the save
    // itself. Without the content no save could be resolved, hence the abort at the start.
    static const std::unique_ptr<Bagwright::ContentSet> content =
        Bagwright::LoadContent(std::filesystem::path(PM_SOURCE_DIR) / "content").Content;
    if (!content) std::abort();
    return *content;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Bagwright::ContentSet& content = Shipped();
    const std::filesystem::path dir = Fuzz::ScratchDir() / "save";
    std::filesystem::create_directories(dir);
    {
        // The block closes the stream, so the bytes are in the file before Load opens it.
        std::ofstream out(dir / Bagwright::Save::SaveFile::FileName, std::ios::binary | std::ios::trunc);
        out << Fuzz::AsText(data, size);
    }
    const Bagwright::Save::SaveFile file(dir);
    Bagwright::Save::SavedGame game;
    Bagwright::Save::ResolvedGame resolved;
    std::string error;
    // A save that is refused is an ordinary outcome here; only a loaded one goes on to the round
    // trip.
    if (file.Load(content, game, resolved, error) == Bagwright::Save::SaveFile::LoadResult::Loaded) {
        const std::string written = Bagwright::Save::WriteSavedGameJson(game);
        Bagwright::Save::SavedGame again;
        if (!Bagwright::Save::ReadSavedGameJson(written, again, error)) std::abort();
        // The texts are compared, not the structs: a field lost or altered in reading shows up as
        // a difference in the second writing.
        if (Bagwright::Save::WriteSavedGameJson(again) != written) std::abort();
    }
    Fuzz::Empty(dir);
    return 0;
}
