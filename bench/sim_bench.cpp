// Whole games on the shipped content: one seeded solo game from Setup to GameOver through the
// play scene, without screens, played by the headless player, as bagwright-sim plays them; and
// through the game scene with its screens, to show what building and showing them costs. The
// greedy player
// against the random one shows what its exact counts cost; the game as built (a tableau without
// bounds) against cards kept within 5 by 5 units shows what the tableau's spread costs.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "framework/core/logger.h"
#include "game/content/content_loader.h"
#include "game/flow/board_wizard.h"
#include "game/scene/game_scene.h"
#include "game/sim/sim_game.h"
#include "platform/backend/render/media_services.h"
#include "platform/loop/frame_loop.h"
#include "platform/log/log.h"
#include "platform/storage/preferences.h"
#include "platform/loop/random.h"
#include "platform/scene/scene.h"

namespace {

using namespace Bagwright;

const std::filesystem::path ContentDir = std::filesystem::path(PM_SOURCE_DIR) / "content";

// The shipped content and the game scene, loaded once for every benchmark of this file.
class SimBench {
public:
    SimBench() : media(ContentDir) {
        ContentLoadResult loaded = LoadContent(ContentDir);
        if (!loaded.Ok())
            throw std::runtime_error("the shipped content does not load: " +
                                     loaded.Errors.front().ToString());
        content = std::move(loaded.Content);
        std::vector<std::string> missing;
        scene = ResolveGameScene(*content, GameSceneNames{}, missing);
        if (!missing.empty()) throw std::runtime_error(missing.front());
        RegisterGameScene(world, scene);
        RegisterPlayScene(world, scene);
    }
    ~SimBench() { BoardWizard::Reset(); }

    SimGameResult Play(BotPolicy policy, glm::vec2 bounds, bool screens) {
        // Fresh preferences each time, so an unlock earned by one game cannot change the next.
        Platform::Preferences::OpenInMemory();
        Platform::Random::Seed(1);
        SimGameSetup setup;
        setup.sceneName = screens ? GameSceneName : PlaySceneName;
        setup.player = PlayerSettingsFor(scene);
        setup.player.policy = policy;
        setup.cardBounds = bounds;
        return PlayGame(world, loop, setup);
    }

private:
    Platform::MediaServices media;
    std::unique_ptr<ContentSet> content;
    GameSceneContent scene;
    Platform::Scene world;
    Platform::FrameLoop loop{world};
};

void BM_SoloGame(benchmark::State& state) {
    const BotPolicy policy = state.range(0) == 0 ? BotPolicy::Greedy : BotPolicy::Random;
    const glm::vec2 bounds(static_cast<float>(state.range(1)));
    const bool screens = state.range(2) != 0;
    Pellmont::Logger::ScopedSwitch quiet(false);
    Platform::Log::Sink previous = Platform::Log::SetSink([](const Platform::LogEntry&) {});
    // One per run, not per process: its scene holds the game's managers, which a later
    // benchmark's own tableau must not find still claimed.
    SimBench bench;
    SimGameResult last;
    for (auto _ : state) {
        last = bench.Play(policy, bounds, screens);
        if (!last.finished) {
            state.SkipWithError(last.unfinished.c_str());
            break;
        }
    }
    Platform::Log::SetSink(previous);
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(std::string(policy == BotPolicy::Greedy ? "greedy" : "random") +
                   (bounds.x > 0 ? ", cards within 5x5" : ", tableau as built") +
                   (screens ? ", with the screens" : ""));
    if (!last.players.empty()) {
        state.counters["score"] = last.players.front().score;
        state.counters["cards"] = last.players.front().cardsPlaced;
    }
    state.counters["passes"] = last.bot.passes;
    state.counters["exact_counts"] = last.bot.exactCounts;
    state.counters["frames"] = last.frames;
}

BENCHMARK(BM_SoloGame)
    ->ArgNames({"random", "bounds", "screens"})
    ->Args({0, 0, 0})
    ->Args({1, 0, 0})
    ->Args({0, 5, 0})
    ->Args({1, 5, 0})
    ->Args({0, 0, 1})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

}  // namespace
