#include "app/bagwright/screen_shots.h"

#include <cctype>
#include <cstdio>
#include <system_error>

#include "game/screens/ui_screens_manager.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"

namespace App {
namespace {

// A screen fades in over about a quarter of a second: the picture is rewritten for as long, so
// what stays on disk is the settled screen (or the last frame before the next change). After
// that it is rewritten twice a second while the screen stays, so a screen that plays out (the
// scoring's count, a tableau filling up) is kept as it ended, give or take half a second.
constexpr int SettleFrames = 18;
constexpr int RefreshFrames = 30;

std::string ShownScreen() {
    const Bagwright::UIScreensManager* screens = Bagwright::UIScreensManager::Instance();
    if (!screens) return {};
    const Platform::Canvas* canvas = screens->CurrentModal();
    if (!canvas) canvas = screens->CurrentScreen();
    return canvas ? canvas->GetGameObject().GetName() : std::string();
}

}  // namespace

std::string ShotName(std::string_view objectName) {
    std::string name;
    for (size_t i = 0; i < objectName.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(objectName[i]);
        if (std::isalnum(c)) {
            const bool wordStart = std::isupper(c) && i > 0 && std::islower(static_cast<unsigned char>(objectName[i - 1]));
            if (wordStart && !name.empty() && name.back() != '-') name += '-';
            name += static_cast<char>(std::tolower(c));
        } else if (!name.empty() && name.back() != '-') {
            name += '-';
        }
    }
    while (!name.empty() && name.back() == '-') name.pop_back();
    return name.empty() ? "screen" : name;
}

bool ScreenShots::Prepare(std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (!std::filesystem::is_directory(dir, ec)) {
        error = "--shots: cannot make the folder \"" + dir.string() + "\"" + (ec ? ": " + ec.message() : "");
        return false;
    }
    return true;
}

bool ScreenShots::WantsFrame() const {
    const std::string now = ShownScreen();
    if (!now.empty() && now != shown) return true;
    const long next = framesShown + 1;
    return !current.empty() && (next <= SettleFrames || next % RefreshFrames == 0);
}

void ScreenShots::AfterDraw(const Platform::SaveFrame& save) {
    const std::string now = ShownScreen();
    if (!now.empty() && now != shown) {
        shown = now;
        char number[16];
        std::snprintf(number, sizeof number, "%03d", ++count);
        current = dir / (std::string(number) + "-" + ShotName(now) + ".png");
        framesShown = 0;
    }
    if (current.empty()) return;
    ++framesShown;
    if (framesShown > SettleFrames && framesShown % RefreshFrames != 0) return;
    if (!save(current)) failed = true;
}

}  // namespace App
