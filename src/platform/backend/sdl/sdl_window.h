// The SDL window: resizable, portrait by default, high-DPI aware, the game view letterboxed
// to a portrait shape inside it; SDL events become input (mouse and real touch), focus changes
// reach Application, and frames are drawn with SDL_Renderer.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <SDL.h>

#include "platform/backend/render/draw_list_renderer.h"
#include "platform/backend/sdl/window_runner.h"
#include "platform/render/draw_list.h"
#include "platform/render/draw_list_builder.h"
#include "platform/render/draw_list_snapshot.h"

namespace Platform {

class InputCollector;
class MediaServices;
class Scene;

class SdlWindow {
public:
    /// Opens the window, or returns null with `error` saying why (no display, SDL failing).
    static std::unique_ptr<SdlWindow> Open(const WindowSettings& settings, MediaServices& media,
                                           std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    /// Moves pending SDL events into `input`; false once the window has been closed.
    bool PumpEvents(InputCollector& input);
    /// Draws the scene, hands the frame to `afterDraw` when set, and shows it, unless it would
    /// show just what is on screen already. True when it showed a frame.
    bool Present(Scene& scene, const AfterDraw& afterDraw = {});
    /// Writes the frame drawn but not yet shown as a PNG.
    bool SaveFrame(const std::filesystem::path& file);
    /// Turns vertical sync on or off; returns whether it is on now.
    bool SetVSync(bool on);
    /// Seconds between two refreshes of the window's display.
    double RefreshPeriod() const;
    /// The game view in drawable pixels, from the window's top left.
    SDL_Rect View() const { return view; }

private:
    SdlWindow() = default;
    void UpdateView();
    /// The frame on screen, kept in a texture of the view's size so that the next frame need
    /// only draw again where it differs; false when the renderer cannot keep one.
    bool KeepCanvas();
    glm::vec2 ToScreen(float windowX, float windowY) const;
    glm::vec2 FingerToScreen(float x, float y) const;

    WindowSettings settings;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<DrawListRenderer> drawer;
    DrawListBuilder builder;
    DrawList list;
    DrawListSnapshot shown;
    SDL_Texture* canvas = nullptr;
    glm::ivec2 canvasSize{0};
    SDL_Rect view{0, 0, 1, 1};
    glm::vec2 pixelsPerPoint{1};
    int drawableWidth = 1;
    int drawableHeight = 1;
    float dpi = 160;
    bool sdlStarted = false;
};

}  // namespace Platform
