// The headless backend: no window; the same frame loop driven at a fixed step, input from a
// script instead of devices, and the offscreen software renderer drawing the frames to be
// seen (the last one, written as a PNG when asked for).
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "platform/backend/render/offscreen_renderer.h"
#include "platform/input/input_collector.h"
#include "platform/render/after_draw.h"

namespace Platform {

class FrameLoop;
class MediaServices;
class Scene;

struct HeadlessSettings {
    int width = 540;
    int height = 960;
    float dpi = 160;
    int frames = 1;
    float frameSeconds = 1.0f / 60.0f;
    /// Where the last frame goes as a PNG; empty for no picture (then nothing is drawn).
    std::filesystem::path screenshot;
    /// When set, every frame is drawn and handed to it.
    AfterDraw afterDraw;
};

class HeadlessBackend {
public:
    HeadlessBackend(MediaServices& media, HeadlessSettings settings);
    ~HeadlessBackend();
    HeadlessBackend(const HeadlessBackend&) = delete;
    HeadlessBackend& operator=(const HeadlessBackend&) = delete;

    /// Scripted input: events given here reach the snapshot of the next frame.
    InputCollector& Input() { return collector; }
    /// Called at the start of every frame before the snapshot is taken (to script input).
    std::function<void(int frame)> beforeFrame;

    /// Runs the settings' frames on `loop`; draws the last frame and writes the screenshot when
    /// one is asked for. False when the picture could not be made or written (logged).
    bool Run(FrameLoop& loop);
    /// Draws the scene as it stands now (for tests that look at pixels).
    void Draw(Scene& scene);
    OffscreenRenderer* Renderer() { return renderer.get(); }

private:
    MediaServices& media;
    HeadlessSettings settings;
    InputCollector collector;
    std::unique_ptr<OffscreenRenderer> renderer;
};

}  // namespace Platform
