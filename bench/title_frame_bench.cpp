// A steady frame at the title, the screen a player meets first and leaves open: the frame's
// logic and the draw list with its check against the frame on screen, median per frame, with
// how many components the scene holds and how many its frame hooks call.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <sstream>
#include <vector>

#include "game/content/check_content.h"
#include "game_world.h"
#include "game/flow/board_wizard.h"
#include "game/scene/game_scene.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/loop/frame_loop.h"
#include "platform/loop/random.h"
#include "platform/loop/time.h"
#include "platform/render/draw_list_builder.h"
#include "platform/render/draw_list_snapshot.h"
#include "platform/scene/scene.h"
#include "platform/services/local_game_services.h"
#include "platform/storage/preferences.h"

namespace {

using namespace Bagwright;

// Sets up the title scene once, lets it settle, then times frame logic and draw-list work
// together; the component and hook counts are read after the timed loop, so they cost the samples
// nothing.
void BM_TitleSteadyFrame(benchmark::State& state) {
    Platform::Log::Sink previous = Platform::Log::SetSink([](const Platform::LogEntry&) {});
    std::unique_ptr<ContentSet> content = Bench::FreshGameWorld();
    if (!content) {
        state.SkipWithError("no content");
        return;
    }
    std::vector<std::string> missing;
    GameSceneContent sceneContent = ResolveGameScene(*content, GameSceneNames{}, missing);
    {
        // The scene and its loop live in this inner block so that they are destroyed before the
        // wizard and screen state are reset below.
        Platform::Scene scene;
        Platform::FrameLoop loop(scene);
        RegisterGameScene(scene, sceneContent);
        scene.LoadNow(GameSceneName);
        // Sixty frames of 1/60 s are one second of scene time, run untimed so that work done just
        // after loading stays out of the samples.
        loop.RunFrames(60, 1.0f / 60.0f);
        Platform::DrawListBuilder builder;
        Platform::DrawList list;
        Platform::DrawListSnapshot shown;
        builder.Build(scene, list);
        // Gives the first timed comparison a list to match; without it the first sample would pay
        // for a Take.
        shown.Take(list);
        std::vector<double> times;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            loop.RunFrame(1.0f / 60.0f);
            builder.Build(scene, list);
            // An unchanged frame pays for the build and the comparison, and a changed one for the
            // copy as well.
            if (!shown.Same(list)) shown.Take(list);
            times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        // Sorting puts the median at index size / 2; with an even count that is the upper of the
        // middle two, so four samples give the third smallest.
        std::sort(times.begin(), times.end());
        size_t components = 0;
        for (const auto& o : scene.Objects()) components += o->Components().size();
        state.counters["median_ms"] = times.empty() ? 0 : times[times.size() / 2];
        state.counters["components"] = double(components);
        state.counters["frame_hooks"] = double(scene.HookedCount(Platform::Component::FrameHook));
        state.counters["after_frame_hooks"] = double(scene.HookedCount(Platform::Component::AfterFrameHook));
    }
    BoardWizard::Reset();
    Platform::Screen::Reset();
    Platform::Log::SetSink(std::move(previous));
}
// The library's own time is shown in microseconds, while the median_ms counter is in milliseconds.
BENCHMARK(BM_TitleSteadyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
