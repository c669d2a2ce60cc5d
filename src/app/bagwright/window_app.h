// Running a scene on screen or headless: the window with the bundled fonts and content
// images, or the offscreen run that draws the last frame to a PNG. main picks one.
#pragma once

#include <functional>

#include "app/bagwright/app_options.h"
#include "platform/render/after_draw.h"

namespace Platform {
class Scene;
}

namespace App {

/// Builds or loads the first scene into the fresh scene; false ends the run with exit code 1
/// (the setup reports why).
using SceneSetup = std::function<bool(Platform::Scene&)>;

/// Opens the window (540 × 960 points, resizable) and runs until it is closed, or for
/// `options.frames` frames when that is set: exit code 0. Without a display it returns 1 at
/// once, after a message on stderr that names --headless.
int RunWindowed(const AppOptions& options, const SceneSetup& setup, const Platform::AfterDraw& afterDraw = {});
/// Runs `options.frames` frames (60 when unset) at 540 × 960 without a window and writes the
/// last one to `options.screenshot` when given: 0 on success, 1 when the fonts in
/// `options.contentDir`, the setup or the picture failed (each reported on stderr).
int RunHeadless(const AppOptions& options, const SceneSetup& setup, const Platform::AfterDraw& afterDraw = {});

/// `afterDraw`, when set, sees every drawn frame (headless, every frame is then drawn).
/// A setup that registers the control gallery and loads it.
bool LoadGallery(Platform::Scene& scene);

}  // namespace App
