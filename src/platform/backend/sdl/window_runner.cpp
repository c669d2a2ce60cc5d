/*
 * Opens the window, lets the caller build its scene, then alternates one frame with one pause. Two
 * hooks placed on the frame loop feed it events and show its drawing. They report back through the
 * locals `open` and `presented`, which decide when the run ends and how the rest of a frame's time
 * is spent.
 */
#include "platform/backend/sdl/window_runner.h"

#include <cmath>

#include <SDL.h>

#include "platform/backend/sdl/sdl_window.h"
#include "platform/loop/frame_loop.h"
#include "platform/input/input_collector.h"
#include "platform/loop/application.h"
#include "platform/loop/frame_pacing.h"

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
        // PumpEvents stands first so that it runs even after a close; once `open` is false it
        // stays false.
        open = window->PumpEvents(input) && open;
        input.Publish();
    };
    bool presented = false;
    loop.draw = [&](Scene& scene) { presented = window->Present(scene, settings.afterDraw); };
    const double frequency = double(SDL_GetPerformanceFrequency());
    FramePacer pacer(window->RefreshPeriod());
    Uint64 last = SDL_GetPerformanceCounter();
    Application::SetVSync(settings.vsync);
    bool vsync = settings.vsync;
    for (int frame = 0; open && (settings.maxFrames <= 0 || frame < settings.maxFrames); ++frame) {
        const Uint64 now = SDL_GetPerformanceCounter();
        const float seconds = float(double(now - last) / frequency);
        last = now;
        // Cleared before each frame, so one that shows nothing is not paced like the last one that
        // did.
        presented = false;
        loop.RunFrame(seconds);
        if (Application::VSync() != vsync) vsync = window->SetVSync(Application::VSync());
        // Counted from this frame's start, which leaves out the previous pause; `seconds` above
        // includes it.
        const double spent = double(SDL_GetPerformanceCounter() - now) / frequency;
        const double wait = pacer.Wait(spent, presented, vsync, Application::TargetFrameRate());
        if (presented) {
            // Rounded, not cut: a frame of 15.7 ms waits 1 ms, not none, to hold 60 a second.
            if (wait > 0) SDL_Delay(Uint32(std::lround(wait * 1000)));
        } else if (wait > 0.001 && !pacer.WakesForInput()) {
            SDL_Delay(Uint32(std::lround(wait * 1000)));
        } else if (wait > 0.001) {
            // Waking at once for input, so a touch on a screen at rest is answered in the very
            // next frame.
            SDL_WaitEventTimeout(nullptr, int(std::lround(wait * 1000)));
        }
    }
    // Both hooks refer to locals of this function, so they must be gone before it returns.
    loop.pollInput = nullptr;
    loop.draw = nullptr;
    return WindowRun::Closed;
}

}  // namespace Platform
