#include "platform/backend/sdl/window_runner.h"

#include <SDL.h>

#include "platform/backend/sdl/sdl_window.h"
#include "platform/loop/frame_loop.h"
#include "platform/input/input_collector.h"

namespace Platform {

WindowRun RunInWindow(const WindowSettings& settings, MediaServices& media, FrameLoop& loop,
                      const std::function<bool()>& start, std::string& error) {
    std::unique_ptr<SdlWindow> window = SdlWindow::Open(settings, media, error);
    if (!window) return WindowRun::NoWindow;
    if (start && !start()) return WindowRun::StartFailed;
    InputCollector input;
    input.SetMouseAsTouch(true);
    bool open = true;
    loop.pollInput = [&] {
        open = window->PumpEvents(input) && open;
        input.Publish();
    };
    loop.draw = [&](Scene& scene) { window->Present(scene); };
    const double frequency = double(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    for (int frame = 0; open && (settings.maxFrames <= 0 || frame < settings.maxFrames); ++frame) {
        const Uint64 now = SDL_GetPerformanceCounter();
        const float seconds = float(double(now - last) / frequency);
        last = now;
        loop.RunFrame(seconds);
        // Without vertical sync (or while minimised) do not spin faster than ~250 frames a second.
        const double spent = double(SDL_GetPerformanceCounter() - now) / frequency;
        if (spent < 0.004) SDL_Delay(Uint32((0.004 - spent) * 1000));
    }
    loop.pollInput = nullptr;
    loop.draw = nullptr;
    return WindowRun::Closed;
}

}  // namespace Platform
