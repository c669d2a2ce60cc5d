// Draws frames into memory with SDL's software renderer, no window or display needed, and
// writes them as PNG: the headless backend's eyes, for screenshots and tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/render/draw_list.h"
#include "platform/render/draw_list_builder.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace Platform {

class DrawListRenderer;
class MediaServices;
class Scene;

class OffscreenRenderer {
public:
    /// A `width` × `height` picture; the screen the scene sees must have that size.
    OffscreenRenderer(int width, int height, MediaServices& media);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    /// False when SDL could not make the surface or renderer (the reason is logged).
    bool IsReady() const { return renderer != nullptr; }
    /// Builds the scene's draw list and draws it, black around every camera and canvas.
    void Render(Scene& scene);
    /// Writes the last frame; a failure is logged with the file and the reason.
    bool SavePng(const std::filesystem::path& file) const;
    /// The colour of a pixel of the last frame, `y` counted from the bottom like screen points.
    Color PixelAt(int x, int y) const;
    int Width() const { return width; }
    int Height() const { return height; }
    const DrawList& LastDrawList() const { return list; }
    /// Text runs rendered so far (a steady frame renders none).
    uint64_t TextRenders() const;

private:
    int width;
    int height;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<DrawListRenderer> drawer;
    DrawListBuilder builder;
    DrawList list;
};

}  // namespace Platform
