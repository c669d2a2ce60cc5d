// Saving the game at the end of a turn with thirty cards laid: what the frame pays (the game
// read off the managers, turned into JSON and handed to the writer's thread) against the whole
// durable write (temporary file, fsync, rename, fsync of the folder) done on the frame, and
// the steps apart.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>

#include "framework/core/logger.h"
#include "game/content/content_loader.h"
#include "game/flow/board_manager.h"
#include "game/flow/board_wizard.h"
#include "game/save/game_capture.h"
#include "game/save/save_file.h"
#include "game/save/save_writer.h"
#include "game/save/saved_game_json.h"
#include "game/scene/game_scene.h"
#include "game/sim/sim_game.h"
#include "platform/backend/render/media_services.h"
#include "platform/log/log.h"
#include "platform/loop/frame_loop.h"
#include "platform/loop/random.h"
#include "platform/scene/scene.h"
#include "platform/storage/durable_file.h"
#include "platform/storage/preferences.h"

namespace {

using namespace Bagwright;

const std::filesystem::path ContentDir = std::filesystem::path(PM_SOURCE_DIR) / "content";

// A solo game of both card sets played to the point where its tableau holds `cards` cards,
// kept standing while the benchmark runs.
class LaidGame {
public:
    explicit LaidGame(size_t cards) : media(ContentDir) {
        ContentLoadResult loaded = LoadContent(ContentDir);
        if (!loaded.Ok()) throw std::runtime_error("the shipped content does not load");
        content = std::move(loaded.Content);
        std::vector<std::string> missing;
        scene = ResolveGameScene(*content, GameSceneNames{}, missing);
        if (!missing.empty()) throw std::runtime_error(missing.front());
        RegisterGameScene(world, scene);

        Platform::Preferences::OpenInMemory();
        Platform::Random::Seed(1);
        SimGameSetup setup;
        setup.player = PlayerSettingsFor(scene);
        setup.player.decks = BoardWizard::DeckSelection::Both;
        setup.maxFrames = 1;
        // The first frame only; the player stays in the scene and plays on frame by frame.
        PlayGame(world, loop, setup);
        for (int frame = 0; frame < 20000 && Laid() < cards; ++frame) loop.RunFrame(1.0f / 60.0f);
    }
    ~LaidGame() { BoardWizard::Reset(); }

    size_t Laid() const {
        const BoardManager* boards = BoardManager::Instance();
        const Data::Player* player = boards && boards->PlayerCount() > 0 ? boards->GetPlayer(0) : nullptr;
        return player ? player->CardsInBag().size() : 0;
    }

private:
    Pellmont::Logger::ScopedSwitch quiet{false};
    Platform::MediaServices media;
    std::unique_ptr<ContentSet> content;
    GameSceneContent scene;
    Platform::Scene world;
    Platform::FrameLoop loop{world};
};

std::filesystem::path BenchDir() {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "bagwright-save-bench";
    std::filesystem::create_directories(dir);
    return dir;
}

enum Part { OnTheFrame = 0, DurableWrite = 1, ReadOnly = 2, ReadAndJson = 3 };

const char* PartName(int part) {
    switch (part) {
        case OnTheFrame: return "the frame's share: read, JSON, handed to the writer";
        case DurableWrite: return "read, JSON and the durable write, all on the frame";
        case ReadOnly: return "read";
        default: return "read, JSON";
    }
}

void BM_SaveAtTheEndOfATurn(benchmark::State& state) {
    const int part = static_cast<int>(state.range(0));
    Platform::Log::Sink previous = Platform::Log::SetSink([](const Platform::LogEntry&) {});
    LaidGame game(30);
    const Save::SaveFile file(BenchDir());
    Save::SaveWriter writer(file);
    size_t bytes = 0;
    for (auto _ : state) {
        std::optional<Save::SavedGame> record = Save::CaptureGame();
        if (!record) {
            state.SkipWithError("no game to save");
            break;
        }
        if (part == ReadOnly) {
            benchmark::DoNotOptimize(record);
            continue;
        }
        std::string text = Save::WriteSavedGameJson(*record);
        bytes = text.size();
        if (part == ReadAndJson) {
            benchmark::DoNotOptimize(text);
        } else if (part == OnTheFrame) {
            writer.Write(std::move(text));
            // The next turn comes long after this write is done; the wait is not the frame's.
            state.PauseTiming();
            writer.Flush();
            state.ResumeTiming();
        } else {
            std::string error;
            if (!Platform::DurableFile::WriteAtomically(file.Path(), text, error)) {
                state.SkipWithError(error.c_str());
                break;
            }
        }
    }
    state.counters["cards"] = static_cast<double>(game.Laid());
    state.counters["bytes"] = static_cast<double>(bytes);
    state.SetLabel(PartName(part));
    if (const std::string errors = writer.TakeErrors(); !errors.empty()) state.SkipWithError(errors.c_str());
    writer.Remove();
    writer.Flush();
    Platform::Log::SetSink(previous);
}

BENCHMARK(BM_SaveAtTheEndOfATurn)
    ->ArgName("part")
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
