/*
 * Owns a memory surface and a software renderer that draws onto it. Render builds the draw list,
 * clears to black and draws, after which SavePng and PixelAt read the surface back. If
 * construction fails part-way the remaining pointers stay null, and the methods that use them
 * check for that.
 */
#include "platform/backend/render/offscreen_renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/backend/render/draw_list_renderer.h"
#include "platform/backend/render/media_services.h"
#include "platform/log/log.h"

namespace Platform {

OffscreenRenderer::OffscreenRenderer(int width, int height, MediaServices& media)
    : width(width), height(height) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error(std::string("Offscreen renderer: cannot make a picture: ") + SDL_GetError());
        return;
    }
    renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log::Error(std::string("Offscreen renderer: cannot start the software renderer: ") +
                   SDL_GetError());
        return;
    }
    drawer = std::make_unique<DrawListRenderer>(renderer, media.Images(), media.Text());
}

OffscreenRenderer::~OffscreenRenderer() {
    // The drawer's textures belong to the renderer, and the renderer draws into the surface, so
    // they go in this order.
    drawer.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
}

void OffscreenRenderer::Render(Scene& scene) {
    // Built even without a renderer, so LastDrawList still reflects the scene.
    builder.Build(scene, list);
    if (!renderer) return;
    SDL_Color c{0, 0, 0, 255};
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer);
    drawer->Draw(list);
    // SDL may queue draw calls; presenting carries them out, so the surface holds the finished
    // frame when it is read.
    SDL_RenderPresent(renderer);
}

bool OffscreenRenderer::SavePng(const std::filesystem::path& file) const {
    if (!surface) {
        Log::Error("Cannot write screenshot \"" + file.string() +
                   "\": the offscreen renderer did not start");
        return false;
    }
    if (IMG_SavePNG(surface, file.string().c_str()) != 0) {
        Log::Error("Cannot write screenshot \"" + file.string() + "\": " + IMG_GetError());
        return false;
    }
    return true;
}

uint64_t OffscreenRenderer::TextRenders() const {
    return drawer ? drawer->TextRenders() : 0;
}

Color OffscreenRenderer::PixelAt(int x, int y) const {
    if (!surface || x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
    // Surface rows run from the top: with height 100, y 0 reads row 99. Rows are stepped by pitch
    // because they may be padded beyond width * 4 bytes.
    const int row = height - 1 - y;
    const auto* p = static_cast<const Uint8*>(surface->pixels) + row * surface->pitch + x * 4;
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

}  // namespace Platform
