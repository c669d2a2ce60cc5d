// The gallery's steady frame, headless with the software renderer at 540 × 960: the median
// frame time and the heap allocations per frame; and the start-up to the first drawn frame in a
// window beside a bare SDL program doing the same in the same run (only with a display).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/backend/render/media_services.h"
#include "platform/backend/sdl/sdl_window.h"
#include "platform/loop/frame_loop.h"
#include "platform/gallery/gallery_scene.h"
#include "platform/input/input_collector.h"
#include "platform/log/log.h"
#include "platform/scene/scene.h"
#include "platform/loop/time.h"

namespace {

const std::filesystem::path kContent = std::filesystem::path(PM_SOURCE_DIR) / "content";

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// One steady frame of the gallery; `draw` false measures the frame without the picture
// (updates, layout and pointer dispatch only).
void RunGalleryFrames(benchmark::State& state, bool draw) {
    Platform::Time::Reset();
    Platform::MediaServices media(kContent);
    Platform::HeadlessBackend backend(media, Platform::HeadlessSettings{});
    Platform::Scene scene;
    Platform::FrameLoop loop(scene);
    Platform::RegisterGalleryScene(scene);
    scene.LoadNow(Platform::kGallerySceneName);
    Platform::InputCollector input;
    loop.pollInput = [&] { input.Publish(); };
    loop.draw = [&](Platform::Scene& s) { backend.Draw(s); };
    loop.RunFrames(120, 1.0f / 60.0f);  // past the first frames' layouts, renders and fades
    if (!draw) loop.draw = nullptr;

    std::vector<double> times;
    uint64_t allocations = 0;
    const uint64_t rendersBefore = backend.Renderer()->TextRenders();
    for (auto _ : state) {
        Bench::AllocationScope scope;
        const auto start = std::chrono::steady_clock::now();
        loop.RunFrame(1.0f / 60.0f);
        const auto end = std::chrono::steady_clock::now();
        allocations += scope.Count();
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    state.counters["median_ms"] = Median(times);
    state.counters["allocs_per_frame"] =
        double(allocations) / double(std::max<size_t>(1, times.size()));
    state.counters["text_renders"] = double(backend.Renderer()->TextRenders() - rendersBefore);
}
void GallerySteadyFrame(benchmark::State& state) {
    RunGalleryFrames(state, true);
}
void GallerySteadyFrameWithoutDrawing(benchmark::State& state) {
    RunGalleryFrames(state, false);
}
BENCHMARK(GallerySteadyFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(GallerySteadyFrameWithoutDrawing)->Unit(benchmark::kMicrosecond);

bool HaveDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

// A bare SDL program: start video, open a window, present one cleared frame, close.
double BareSdlFirstFrame() {
    const auto start = std::chrono::steady_clock::now();
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_Window* window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    const auto end = std::chrono::steady_clock::now();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return std::chrono::duration<double, std::milli>(end - start).count();
}

// The game's path: fonts and images, the window, the gallery built, one frame run and drawn.
double GalleryFirstFrame() {
    const auto start = std::chrono::steady_clock::now();
    Platform::MediaServices media(kContent);
    Platform::WindowSettings settings;
    settings.vsync = false;
    std::string error;
    auto window = Platform::SdlWindow::Open(settings, media, error);
    if (!window) return -1;
    Platform::Scene scene;
    Platform::FrameLoop loop(scene);
    Platform::RegisterGalleryScene(scene);
    scene.LoadNow(Platform::kGallerySceneName);
    Platform::InputCollector input;
    loop.pollInput = [&] {
        window->PumpEvents(input);
        input.Publish();
    };
    loop.draw = [&](Platform::Scene& s) { window->Present(s); };
    loop.RunFrame(1.0f / 60.0f);
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(end - start).count();
}

void StartupToFirstFrame(benchmark::State& state) {
    if (!HaveDisplay()) {
        state.SkipWithError("no display: start-up is measured only with a window (try xvfb-run)");
        return;
    }
    std::vector<double> bare, ours;
    for (auto _ : state) {
        bare.push_back(BareSdlFirstFrame());
        ours.push_back(GalleryFirstFrame());
    }
    state.counters["bare_sdl_ms"] = Median(bare);
    state.counters["gallery_ms"] = Median(ours);
    state.counters["ratio"] = Median(bare) > 0 ? Median(ours) / Median(bare) : 0;
}
BENCHMARK(StartupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
