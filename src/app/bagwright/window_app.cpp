/*
 * Runs one scene in a window or offscreen and turns the outcome into an exit code. Both runners
 * load the media first and stop with 1 when it is not ready, then build a scene and a frame loop
 * on it. They differ in when the setup runs: the headless run calls it directly before the backend
 * starts, while the window run hands it over as a callback.
 */
#include "app/bagwright/window_app.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/backend/headless/headless_backend.h"
#include "platform/backend/render/media_services.h"
#include "platform/backend/sdl/window_runner.h"
#include "platform/loop/frame_loop.h"
#include "framework/presentation/widget_gallery.h"
#include "platform/gallery/gallery_scene.h"
#include "platform/scene/scene.h"

namespace App {
namespace {

constexpr int kHeadlessFrames = 60;  // a second of game time: fades and glides have settled

bool StartMedia(const Platform::MediaServices& media, const AppOptions& options) {
    if (media.IsReady()) return true;
    std::fprintf(
        stderr,
        "bagwright: no usable fonts in \"%s\" (expected .ttf files there); use --content DIR\n",
        (std::filesystem::path(options.contentDir) / "fonts").string().c_str());
    return false;
}

}  // namespace

int RunWindowed(const AppOptions& options, const SceneSetup& setup, const Platform::AfterDraw& afterDraw) {
    Platform::MediaServices media(options.contentDir);
    if (!StartMedia(media, options)) return 1;
    // Declared before the loop that refers to it, so on return the loop is destroyed first, then
    // the scene, then the media.
    Platform::Scene scene;
    Platform::FrameLoop loop(scene);
    Platform::WindowSettings settings;
    // Passed on as given, whereas RunHeadless replaces a count of 0 or less with its own default.
    settings.maxFrames = options.frames;
    settings.afterDraw = afterDraw;
    std::string error;
    switch (Platform::RunInWindow(
        settings, media, loop, [&] { return setup(scene); }, error)) {
        case Platform::WindowRun::Closed:
            return 0;
        // Nothing is printed here, because a setup that returns false has already reported why.
        case Platform::WindowRun::StartFailed:
            return 1;
        case Platform::WindowRun::NoWindow:
            std::fprintf(
                stderr,
                "bagwright: cannot open a window: %s. Run with --headless to play without one "
                "(for example: bagwright --headless --frames 60 --screenshot shot.png)\n",
                error.c_str());
            return 1;
    }
    // Reached only if the result is none of the three cases; it counts as a failure.
    return 1;
}

int RunHeadless(const AppOptions& options, const SceneSetup& setup, const Platform::AfterDraw& afterDraw) {
    Platform::MediaServices media(options.contentDir);
    if (!StartMedia(media, options)) return 1;
    Platform::HeadlessSettings settings;
    // A count of 5 runs 5 frames; 0 or a negative one runs 60, so a headless run always ends.
    settings.frames = options.frames > 0 ? options.frames : kHeadlessFrames;
    settings.screenshot = options.screenshot;
    settings.afterDraw = afterDraw;
    Platform::HeadlessBackend backend(media, settings);
    Platform::Scene scene;
    Platform::FrameLoop loop(scene);
    // A failed setup returns before the backend runs, so no picture is written.
    if (!setup(scene)) return 1;
    if (!backend.Run(loop)) {
        std::fprintf(
            stderr, "bagwright: the screenshot \"%s\" could not be written (see the error above)\n",
            options.screenshot.c_str());
        return 1;
    }
    return 0;
}

// Has the shape of a SceneSetup, so either runner can take it directly. The pages are registered
// before the load, whose result becomes the setup's.
bool LoadGallery(Platform::Scene& scene) {
    Pellmont::UI::RegisterGalleryPages(scene);
    return scene.LoadNow(Platform::kGallerySceneName);
}

}  // namespace App
