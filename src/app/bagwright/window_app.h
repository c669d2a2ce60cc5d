// Running the game's scene on screen or headless: the window with the bundled fonts and
// content images, or the offscreen run that draws the last frame to a PNG. main picks one.
#pragma once

#include <filesystem>
#include <functional>

namespace Platform {
class Scene;
}

namespace Bagwright::App {

struct DisplayOptions {
    std::filesystem::path contentFolder = "content";
    /// Headless: frames to run (at 60 a second of game time); at least one.
    int frames = 1;
    /// Headless: the PNG the last frame is written to; empty writes none.
    std::filesystem::path screenshot;
    /// Window size in points, and the headless picture in pixels.
    int width = 540;
    int height = 960;
};

/// Builds or loads the first scene into the fresh scene; false ends the run with exit code 1
/// (the setup reports why).
using SceneSetup = std::function<bool(Platform::Scene&)>;

/// Opens the window and runs until it is closed: exit code 0. Without a display it returns 1 at
/// once, after a message on stderr that names --headless.
int RunWindowed(const DisplayOptions& options, const SceneSetup& setup);
/// Runs the frames without a window and writes the screenshot when asked: 0 on success, 1
/// when the content's fonts, the setup or the picture failed (each reported on stderr).
int RunHeadless(const DisplayOptions& options, const SceneSetup& setup);

/// A setup that registers the control gallery and loads it.
bool LoadGallery(Platform::Scene& scene);

}  // namespace Bagwright::App
