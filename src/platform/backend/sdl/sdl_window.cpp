/*
 * Opens the game window and its renderer, turns SDL's events into input calls, and shows frames
 * only when the draw list has changed. Opening computes the view, a centred rectangle in drawable
 * pixels, and resize events compute it again; input conversion, drawing and screenshots all rely
 * on it. A frame is built into a list, compared with the one last shown, drawn into a kept canvas
 * where it differs, then copied into the view between black bars. Events that may spoil the
 * picture clear that comparison, so the next frame is drawn again.
 */
#include "platform/backend/sdl/sdl_window.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <SDL_image.h>

#include "platform/loop/application.h"
#include "platform/backend/render/media_services.h"
#include "platform/backend/sdl/sdl_hints.h"
#include "platform/input/input.h"
#include "platform/input/input_collector.h"
#include "platform/log/log.h"

namespace Platform {
namespace {

bool DisplayAvailable() {
#ifdef __EMSCRIPTEN__
    return true;  // the page's canvas
#endif
    // Without a display server SDL may fall back to grabbing the console; refuse up front.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    // A named driver such as "dummy" or "offscreen" needs no display server, so it passes without
    // the checks below. An empty variable counts as unset here and for the two others.
    if (driver && *driver) return true;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowSettings& settings, MediaServices& media,
                                           std::string& error) {
    if (!DisplayAvailable()) {
        error = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return nullptr;
    }
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    w->settings = settings;
    // SDL reads the scale quality when a texture is created, so the hints must be in place before
    // the renderer makes any.
    ApplySdlHints();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("SDL could not start its video: ") + SDL_GetError();
        return nullptr;
    }
    // Set only once the start has succeeded: a failed return destroys the half-built window, and
    // the destructor must stop only what was started.
    w->sdlStarted = true;
    w->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                 SDL_WINDOWPOS_CENTERED, settings.width, settings.height,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window) {
        error = std::string("SDL could not open a window: ") + SDL_GetError();
        return nullptr;
    }
    Uint32 flags = SDL_RENDERER_ACCELERATED | (settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    w->renderer = SDL_CreateRenderer(w->window, -1, flags);
    // Falls back to software drawing when no accelerated renderer can be had.
    if (!w->renderer) w->renderer = SDL_CreateRenderer(w->window, -1, SDL_RENDERER_SOFTWARE);
    if (!w->renderer) {
        error = std::string("SDL could not start a renderer: ") + SDL_GetError();
        return nullptr;
    }
    w->drawer = std::make_unique<DrawListRenderer>(w->renderer, media.Images(), media.Text());
    float ddpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(w->window), &ddpi, nullptr, nullptr) == 0 &&
        ddpi > 0)
        w->dpi = ddpi;
    // Needs both window and renderer. It fills in the view and the Screen size before the first
    // frame or event uses them.
    w->UpdateView();
    // The starting state is read here; later changes arrive as focus events in PumpEvents.
    Application::SetFocus((SDL_GetWindowFlags(w->window) & SDL_WINDOW_INPUT_FOCUS) != 0);
    return w;
}

// Releases in reverse order of creation: the drawer and canvas depend on the renderer, and the
// renderer on the window. The null checks let this run after an Open that failed part-way.
SdlWindow::~SdlWindow() {
    drawer.reset();
    if (canvas) SDL_DestroyTexture(canvas);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (sdlStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindow::UpdateView() {
    int pw = 1, ph = 1, ww = 1, wh = 1;
    SDL_GetRendererOutputSize(renderer, &pw, &ph);
    SDL_GetWindowSize(window, &ww, &wh);
    drawableWidth = std::max(1, pw);
    drawableHeight = std::max(1, ph);
    pixelsPerPoint = {float(drawableWidth) / float(std::max(1, ww)),
                      float(drawableHeight) / float(std::max(1, wh))};
    // Letterbox: keep the view's shape within the portrait range, centred, bars around it.
    float aspect = float(drawableWidth) / float(drawableHeight);
    // With a maxAspect of 0.5, a 1920x1080 drawable (aspect 1.78) gives w = 540 and a view at x =
    // 690, y = 0. A drawable that is too narrow loses height instead, with bars above and below.
    int w = drawableWidth, h = drawableHeight;
    if (aspect > settings.maxAspect)
        w = int(std::lround(float(drawableHeight) * settings.maxAspect));
    if (aspect < settings.minAspect)
        h = int(std::lround(float(drawableWidth) / settings.minAspect));
    view = {(drawableWidth - w) / 2, (drawableHeight - h) / 2, w, h};
    Screen::Set(w, h, dpi * pixelsPerPoint.y);
}

// Window points become drawable pixels, then view pixels with y counted up from the bottom. At 2
// pixels per point with a 540x1080 view at x = 690, the point (480, 100) gives (270, 880). Points
// over the bars are not clamped, so they fall outside the view's range.
glm::vec2 SdlWindow::ToScreen(float windowX, float windowY) const {
    const float px = windowX * pixelsPerPoint.x - float(view.x);
    const float py = windowY * pixelsPerPoint.y - float(view.y);
    return {px, float(view.h) - py};
}

// SDL gives finger positions as fractions of the window, so they scale by the drawable size rather
// than by pixels per point.
glm::vec2 SdlWindow::FingerToScreen(float x, float y) const {
    const float px = x * float(drawableWidth) - float(view.x);
    const float py = y * float(drawableHeight) - float(view.y);
    return {px, float(view.h) - py};
}

// Returns false once a quit event is seen, but still drains the rest of the queue.
bool SdlWindow::PumpEvents(InputCollector& input) {
    SDL_Event e;
    bool open = true;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                open = false;
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_RESIZED:
                        UpdateView();
                        shown.Clear();
                        break;
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        // What was on screen may be gone: draw the next frame whatever it shows.
                        shown.Clear();
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        Application::SetFocus(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        Application::SetFocus(false);
                        input.CancelAllFingers();
                        break;
                    case SDL_WINDOWEVENT_LEAVE:
                        input.MouseLeft();
                        break;
                    default:
                        break;
                }
                break;
            // The canvas is a render target and its contents may be lost here, so drawing only the
            // changes over it would leave holes.
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                shown.Clear();
                break;
            case SDL_MOUSEMOTION:
                // Mouse events that SDL makes from touches are dropped, since the same touch
                // already arrives as finger events.
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    input.MouseMove(ToScreen(float(e.motion.x), float(e.motion.y)));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                MouseButton b = e.button.button == SDL_BUTTON_RIGHT    ? MouseButton::Right
                                : e.button.button == SDL_BUTTON_MIDDLE ? MouseButton::Middle
                                                                       : MouseButton::Left;
                // SDL numbers left, middle and right 1 to 3. Side buttons start at 4 and would
                // otherwise pass as Left through the mapping above.
                if (e.button.button > SDL_BUTTON_RIGHT) break;
                input.MouseButtonEvent(b, e.type == SDL_MOUSEBUTTONDOWN,
                                       ToScreen(float(e.button.x), float(e.button.y)));
                break;
            }
            case SDL_MOUSEWHEEL: {
                float dx = e.wheel.preciseX, dy = e.wheel.preciseY;
                // A flipped wheel reports both axes with opposite sign, so negating them gives one
                // direction on every system.
                if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) dx = -dx, dy = -dy;
                input.MouseWheel({dx, dy});
                break;
            }
            case SDL_FINGERDOWN:
                input.FingerDown(e.tfinger.fingerId, FingerToScreen(e.tfinger.x, e.tfinger.y));
                break;
            case SDL_FINGERMOTION:
                input.FingerMove(e.tfinger.fingerId, FingerToScreen(e.tfinger.x, e.tfinger.y));
                break;
            case SDL_FINGERUP:
                input.FingerUp(e.tfinger.fingerId, FingerToScreen(e.tfinger.x, e.tfinger.y));
                break;
            default:
                break;
        }
    }
    return open;
}

// Returns false when the list matches what is shown. Nothing is presented then, so there is no
// vsync wait either, and the caller cannot count on this call to pace its loop.
bool SdlWindow::Present(Scene& scene, const AfterDraw& afterDraw) {
    builder.Build(scene, list);
    if (shown.Same(list)) return false;
    // Must come before the damage is worked out, because making a new canvas clears the record
    // that damage is measured against.
    if (KeepCanvas()) {
        // Only what changed is drawn again, into the frame kept from last time.
        const Rect damage = shown.Damage(list);
        SDL_SetRenderTarget(renderer, canvas);
        SDL_RenderSetViewport(renderer, nullptr);
        drawer->Draw(list, &damage);
        SDL_SetRenderTarget(renderer, nullptr);
    }
    // The back buffer's contents are undefined after a present, so the bars are painted black
    // again each time. The viewport then confines the drawing to the view.
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderSetViewport(renderer, &view);
    if (canvas) {
        SDL_RenderCopy(renderer, canvas, nullptr, nullptr);
    } else {
        drawer->Draw(list);
    }
    // Runs between drawing and presenting, the only time SaveFrame can read this frame.
    if (afterDraw) afterDraw([this](const std::filesystem::path& file) { return SaveFrame(file); });
    SDL_RenderPresent(renderer);
    shown.Take(list);
    return true;
}

// Returns whether there is a canvas of the view's size. The size is recorded even when creation
// fails, so a failure is not retried each frame but only after the view changes size.
bool SdlWindow::KeepCanvas() {
    if (canvasSize == glm::ivec2(view.w, view.h)) return canvas != nullptr;
    if (canvas) SDL_DestroyTexture(canvas);
    canvas = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, view.w, view.h);
    canvasSize = glm::ivec2(view.w, view.h);
    // Without a kept frame, each frame is drawn whole, straight to the window.
    if (!canvas) return false;
    // The canvas replaces what is under it and matches the view pixel for pixel, so it needs
    // neither blending nor the linear filtering set by the hints.
    SDL_SetTextureBlendMode(canvas, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(canvas, SDL_ScaleModeNearest);
    // A new texture holds nothing usable, so the next draw must not assume an earlier frame is in
    // it.
    shown.Clear();
    return true;
}

// Seconds per refresh: 144 Hz gives about 0.0069. SDL reports a rate of 0 when it is unknown, and
// 60 Hz stands in for that.
double SdlWindow::RefreshPeriod() const {
    SDL_DisplayMode mode{};
    const bool known = SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0;
    return 1.0 / (known ? mode.refresh_rate : 60);
}

// Returns the setting in force, not the one asked for: if SDL refuses, the old value stays.
bool SdlWindow::SetVSync(bool on) {
    if (SDL_RenderSetVSync(renderer, on ? 1 : 0) == 0) settings.vsync = on;
    return settings.vsync;
}

bool SdlWindow::SaveFrame(const std::filesystem::path& file) {
    // The back buffer is only defined before it is shown, and only the game view is the game.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, view.w, view.h, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    if (!surface) {
        Log::Error("Cannot keep the frame as \"" + file.string() + "\": " + SDL_GetError());
        return false;
    }
    // The view is given in whole-output coordinates, so the viewport is lifted for the read. It is
    // put back even when the read fails, as later drawing may rely on it.
    SDL_RenderSetViewport(renderer, nullptr);
    const bool read =
        SDL_RenderReadPixels(renderer, &view, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) == 0;
    SDL_RenderSetViewport(renderer, &view);
    if (!read || IMG_SavePNG(surface.get(), file.string().c_str()) != 0) {
        Log::Error("Cannot write the frame to \"" + file.string() + "\": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace Platform
