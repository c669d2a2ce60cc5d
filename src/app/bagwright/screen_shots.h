// Pictures of a run for people who look at a game without playing it: each time the shown
// screen changes, its frames are written as DIR/NNN-SCREEN.png (NNN counting from 001, SCREEN
// the screen object's name in lower case with dashes).
#pragma once

#include <filesystem>
#include <string>

#include "platform/render/after_draw.h"

namespace App {

/// "TitleScreen" -> "title-screen", "Info Modal" -> "info-modal".
std::string ShotName(std::string_view objectName);

class ScreenShots {
public:
    explicit ScreenShots(std::filesystem::path dir) : dir(std::move(dir)) {}

    /// Makes the folder; false with `error` set when it cannot be made or is not a folder.
    bool Prepare(std::string& error);
    /// The hook for the backends: called after every drawn frame.
    void AfterDraw(const Platform::SaveFrame& save);
    /// Whether the frame about to be drawn would be written: a run that draws only for the
    /// pictures skips drawing the others.
    bool WantsFrame() const;
    int Count() const { return count; }
    bool Failed() const { return failed; }

private:
    std::filesystem::path dir;
    std::string shown;
    std::filesystem::path current;
    int count = 0;
    long framesShown = 0;
    bool failed = false;
};

}  // namespace App
