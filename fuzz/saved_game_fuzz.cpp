// The saved game read from a fuzzed game.json and resolved against the shipped content; one
// that loads must write out and read back the same, and is then continued in a headless game
// scene by the bot for a bounded number of frames, as Continue and the simulator would.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "fuzz/fuzz_dir.h"
#include "game/content/content_loader.h"
#include "game/save/save_file.h"
#include "game/save/saved_game_json.h"
#include "game/scene/game_scene.h"
#include "game/sim/sim_game.h"
#include "platform/backend/render/media_services.h"
#include "platform/loop/frame_loop.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"

namespace {

const Bagwright::ContentSet& Shipped() {
    // Loaded on the first input and kept for the whole process, so later inputs cost only the save
    // itself. Without the content no save could be resolved, hence the abort at the start.
    static const std::unique_ptr<Bagwright::ContentSet> content =
        Bagwright::LoadContent(std::filesystem::path(PM_SOURCE_DIR) / "content").Content;
    if (!content) std::abort();
    return *content;
}

// Loaded after each game, so its objects never outlive what they use when the run ends.
constexpr const char* Cleared = "Cleared";

// One scene for the whole run, as the simulator keeps one for all its games.
struct Table {
    Table() {
        std::vector<std::string> missing;
        content = Bagwright::ResolveGameScene(Shipped(), Bagwright::GameSceneNames{}, missing);
        if (!missing.empty()) std::abort();
        Bagwright::RegisterGameScene(scene, content);
        scene.Register(Cleared, [](Platform::Scene&) {});
        // A first game scene and frame here: whatever they set up for good is made before the
        // table is, and so outlives the scene when the run ends.
        if (!scene.LoadNow(Bagwright::GameSceneName)) std::abort();
        loop.RunFrame(1.0f / 60.0f);
        scene.LoadNow(Cleared);
    }
    Bagwright::GameSceneContent content;
    Platform::MediaServices media{std::filesystem::path(PM_SOURCE_DIR) / "content"};
    Platform::Scene scene;
    Platform::FrameLoop loop{scene};
};

Table& TheTable() {
    static Table table;
    return table;
}

// Long enough for several steps of any kind; a game that plays on for ever is the fault sought.
constexpr int ContinuedFrames = 240;

void ContinueGame(const Bagwright::Save::SavedGame& game, const Bagwright::Save::ResolvedGame& resolved) {
    Table& table = TheTable();
    Platform::Preferences::OpenInMemory();
    Bagwright::SimGameSetup setup;
    setup.player = Bagwright::PlayerSettingsFor(table.content);
    setup.maxFrames = ContinuedFrames;
    setup.resume = &game;
    setup.resolved = &resolved;
    Bagwright::PlayGame(table.scene, table.loop, setup);
    table.scene.LoadNow(Cleared);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Bagwright::ContentSet& content = Shipped();
    const std::filesystem::path dir = Fuzz::ScratchDir() / "save";
    std::filesystem::create_directories(dir);
    {
        std::ofstream out(dir / Bagwright::Save::SaveFile::FileName, std::ios::binary | std::ios::trunc);
        out << Fuzz::AsText(data, size);
    }
    const Bagwright::Save::SaveFile file(dir);
    Bagwright::Save::SavedGame game;
    Bagwright::Save::ResolvedGame resolved;
    std::string error;
    if (file.Load(content, game, resolved, error) == Bagwright::Save::SaveFile::LoadResult::Loaded) {
        const std::string written = Bagwright::Save::WriteSavedGameJson(game);
        Bagwright::Save::SavedGame again;
        if (!Bagwright::Save::ReadSavedGameJson(written, again, error)) std::abort();
        if (Bagwright::Save::WriteSavedGameJson(again) != written) std::abort();
        ContinueGame(game, resolved);
    }
    Fuzz::Empty(dir);
    return 0;
}
