// Draws a draw list through an SDL_Renderer (the window's, or a software one on a surface):
// quads batched per texture and clip, textures made from the image catalog once, text runs
// rendered once per run and size and dropped when no longer drawn.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "platform/render/draw_list.h"

namespace Platform {

class ImageCatalog;
class TtfTextEngine;

class DrawListRenderer {
public:
    DrawListRenderer(SDL_Renderer* renderer, ImageCatalog& images, TtfTextEngine& text);
    ~DrawListRenderer();
    DrawListRenderer(const DrawListRenderer&) = delete;
    DrawListRenderer& operator=(const DrawListRenderer&) = delete;

    /// Draws `list` into the renderer's current viewport, which shows `list.screenSize` pixels.
    /// With `damage` (screen pixels, y up), only that part is cleared to black and drawn again,
    /// and the commands wholly outside it are skipped: the rest of the target keeps its pixels.
    void Draw(const DrawList& list, const Rect* damage = nullptr);

    /// Text runs rendered since the start (a steady frame renders none).
    uint64_t TextRenders() const { return textRenders; }
    size_t CachedTextTextures() const { return textTextures.size(); }

private:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        uint64_t lastFrame = 0;
    };
    struct TextKey {
        uint64_t run;
        int pixelSize;
        friend bool operator==(TextKey, TextKey) = default;
    };
    struct TextKeyHash {
        size_t operator()(TextKey k) const {
            return std::hash<uint64_t>{}(k.run * 1315423911u + uint64_t(k.pixelSize));
        }
    };
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    const Texture* ImageTexture(const std::string& name);
    const Texture* TextTexture(const DrawCommand& command);
    void Flush();
    /// False when the command lies wholly outside what is drawn this time.
    bool SetClip(const DrawCommand& command);
    /// A rectangle of screen pixels (y up) as SDL's whole pixels (rows from the top).
    SDL_Rect SdlRect(const Rect& r) const;
    /// Draws an upright, evenly coloured quad with a rectangle fill or copy (much faster than
    /// geometry in the software renderer); false when the quad is rotated, skewed or shaded.
    bool DrawUpright(const DrawCommand& command, SDL_Texture* texture, const SDL_Rect* source);

    SDL_Renderer* renderer;
    ImageCatalog& images;
    TtfTextEngine& text;
    std::unordered_map<std::string, Texture, NameHash, std::equal_to<>> imageTextures;
    std::unordered_map<TextKey, Texture, TextKeyHash> textTextures;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    SDL_Texture* batchTexture = nullptr;
    bool clipOn = false;
    SDL_Rect clipRect{};
    /// The part of the target drawn this time, when not all of it.
    bool damaged = false;
    SDL_Rect damageRect{};
    float viewHeight = 0;
    uint64_t frame = 0;
    uint64_t textRenders = 0;
};

}  // namespace Platform
