// The page's run of the window: the browser calls a frame at each display refresh (never a
// loop of our own, which would freeze the tab), and the run lasts as long as the page.
#include <emscripten.h>

#include <SDL.h>

#include <memory>

#include "platform/backend/sdl/sdl_window.h"
#include "platform/backend/sdl/window_runner.h"
#include "platform/backend/web/page_storage.h"
#include "platform/input/input_collector.h"
#include "platform/loop/frame_loop.h"

namespace Platform {
namespace {

struct PageRun {
    std::unique_ptr<SdlWindow> window;
    FrameLoop& loop;
    AfterDraw afterDraw;
    InputCollector input;
    Uint64 last = 0;
};

void RunFrame(void* arg) {
    PageRun& run = *static_cast<PageRun*>(arg);
    const Uint64 now = SDL_GetPerformanceCounter();
    const float seconds = float(double(now - run.last) / double(SDL_GetPerformanceFrequency()));
    run.last = now;
    run.loop.RunFrame(seconds);
    PageStorage::PersistIfChanged();
}

}  // namespace

WindowRun RunInWindow(const WindowSettings& settings, MediaServices& media, FrameLoop& loop,
                      const std::function<bool()>& start, std::string& error) {
    std::unique_ptr<SdlWindow> window = SdlWindow::Open(settings, media, error);
    if (!window) return WindowRun::NoWindow;
    if (start && !start()) return WindowRun::StartFailed;
    // The page owns the run from here on: it ends with the page, so it is never freed.
    PageRun* run = std::make_unique<PageRun>(
        PageRun{std::move(window), loop, settings.afterDraw, {}, SDL_GetPerformanceCounter()}).release();
    run->input.SetMouseAsTouch(true);
    loop.pollInput = [run] {
        run->window->PumpEvents(run->input);
        run->input.Publish();
    };
    loop.draw = [run](Scene& scene) { run->window->Present(scene, run->afterDraw); };
    // Returns to the browser for good; main's objects stay where they are.
    emscripten_set_main_loop_arg(RunFrame, run, 0, 1);
    return WindowRun::Closed;
}

}  // namespace Platform
