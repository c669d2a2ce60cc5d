// Runs a scene in an SDL window until the window is closed. This header is free of SDL, so
// the app can include it.
#pragma once

#include <functional>
#include <string>

#include "platform/render/after_draw.h"

namespace Platform {

class FrameLoop;
class MediaServices;

struct WindowSettings {
    std::string title = "Bagwright";
    /// Logical points (the window manager's units); pixels are more on dense screens.
    int width = 540;
    int height = 960;
    /// The game view's width over height stays in this range; black bars fill the rest.
    float minAspect = 9.0f / 21.0f;
    float maxAspect = 3.0f / 4.0f;
    bool vsync = true;
    /// Closes the window after this many frames; 0 runs until the user closes it.
    int maxFrames = 0;
    /// Sees every drawn frame before it is shown.
    AfterDraw afterDraw;
};

enum class WindowRun { Closed, NoWindow, StartFailed };

/// Opens the window, calls `start` once the screen size is known (to build the first scene;
/// false ends the run), then runs `loop` once per display refresh (events, frame, drawing)
/// until the window is closed. Without a window it returns NoWindow at once, with `error`
/// saying why (no display, SDL failing).
WindowRun RunInWindow(const WindowSettings& settings, MediaServices& media, FrameLoop& loop,
                      const std::function<bool()>& start, std::string& error);

}  // namespace Platform
