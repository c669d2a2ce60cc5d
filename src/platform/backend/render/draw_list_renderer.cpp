/*
 * Turns a draw list into SDL calls, command by command in list order, so later commands paint over
 * earlier ones. Each command gets its texture from a cache, then its clip, and is either copied or
 * filled at once as an upright rectangle or added to a batch of triangles. The pending batch
 * belongs to one texture and one clip, so it is flushed before either changes and before a direct
 * draw. Positions arrive y-up and are turned over against the view height. The frame counter
 * stamps text textures, and the stale ones go at the end of a draw.
 */
#include "platform/backend/render/draw_list_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/backend/render/image_catalog.h"
#include "platform/backend/ttf/ttf_text_engine.h"
#include "platform/log/log.h"
#include "platform/text/text_layout.h"

namespace Platform {
namespace {

// Text textures not drawn for this many frames are released.
constexpr uint64_t kTextKeepFrames = 120;

// Clamping first keeps an overbright or negative channel from wrapping in the byte: 1.2 gives 255,
// and 0.5 gives 127.5, rounded to 128.
SDL_Color ToSdl(Color c) {
    auto byte = [](float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// The surface stays the caller's to free; the texture returned is a separate copy, or null after a
// logged failure.
SDL_Texture* Upload(SDL_Renderer* renderer, SDL_Surface* surface) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surface);
    if (!t) {
        Log::Error(std::string("Cannot create a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

}  // namespace

DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer, ImageCatalog& images,
                                   TtfTextEngine& text)
    : renderer(renderer), images(images), text(text) {
    // Room for 1024 quads at four vertices and six indices each; a larger batch just grows the
    // vectors.
    vertices.reserve(4096);
    indices.reserve(6144);
}

// The textures belong to the SDL renderer, so it must still exist when this runs.
DrawListRenderer::~DrawListRenderer() {
    for (auto& [name, t] : imageTextures) {
        if (t.texture) SDL_DestroyTexture(t.texture);
    }
    for (auto& [key, t] : textTextures) {
        if (t.texture) SDL_DestroyTexture(t.texture);
    }
}

const DrawListRenderer::Texture* DrawListRenderer::ImageTexture(const std::string& name) {
    auto it = imageTextures.find(std::string_view(name));
    if (it == imageTextures.end()) {
        Texture t;
        if (SDL_Surface* s = images.Surface(name)) {
            t.texture = Upload(renderer, s);
            t.width = s->w;
            t.height = s->h;
        }
        // A failed image is stored too, with a null texture, so it is not tried again. The surface
        // is not freed here because the catalog keeps it. Pointers to entries stay valid when the
        // map grows.
        it = imageTextures.emplace(name, t).first;
    }
    return it->second.texture ? &it->second : nullptr;
}

const DrawListRenderer::Texture* DrawListRenderer::TextTexture(const DrawCommand& c) {
    // Family and style are not in the key, so a run's id has to stand for its text and its font
    // together.
    const TextKey key{c.run->id, c.pixelSize};
    auto it = textTextures.find(key);
    if (it == textTextures.end()) {
        Texture t;
        FontRequest font{c.family.empty() ? text.DefaultFamily() : c.family, c.pixelSize,
                         c.run->bold, c.run->italic};
        if (SDL_Surface* s = text.RenderRun(c.run->text, font)) {
            t.texture = Upload(renderer, s);
            t.width = s->w;
            t.height = s->h;
            // Unlike an image's, this surface was rendered for this call alone and is freed once
            // uploaded.
            SDL_FreeSurface(s);
        }
        ++textRenders;
        it = textTextures.emplace(key, t).first;
    }
    // Stamped on every use, cached or new, which is what keeps the entry from being dropped at the
    // end of Draw.
    it->second.lastFrame = frame;
    return it->second.texture ? &it->second : nullptr;
}

// Draws with the old batch texture, so callers flush before they assign a new one. Clearing the
// vertices also makes the next quad's indices start from 0 again.
void DrawListRenderer::Flush() {
    if (!indices.empty()) {
        SDL_RenderGeometry(renderer, batchTexture, vertices.data(), int(vertices.size()),
                           indices.data(), int(indices.size()));
    }
    vertices.clear();
    indices.clear();
}

SDL_Rect DrawListRenderer::SdlRect(const Rect& r) const {
    // Rectangles come bottom-up; SDL counts rows from the top.
    const float x0 = std::floor(r.x), x1 = std::ceil(r.x + r.width);
    // Edges round outwards so no partly covered pixel is lost. In a view 100 high, y 10.5 with
    // height 20 spans rows 69.5 to 89.5 and becomes rows 69 to 90, 21 in all.
    const float y1 = std::ceil(viewHeight - r.y), y0 = std::floor(viewHeight - (r.y + r.height));
    return {int(x0), int(y0), int(x1 - x0), int(y1 - y0)};
}

bool DrawListRenderer::SetClip(const DrawCommand& c) {
    SDL_Rect r{};
    if (c.clipped) r = SdlRect(c.clip);
    bool clipped = c.clipped;
    // SDL takes an empty clip for none at all.
    if (damaged) {
        if (!clipped) r = damageRect;
        else if (!SDL_IntersectRect(&r, &damageRect, &r)) return false;
        clipped = true;
    }
    // An unchanged clip leaves the batch open, so neighbouring commands can share one draw call.
    if (clipped == clipOn && (!clipOn || SDL_RectEquals(&r, &clipRect))) return true;
    // The waiting quads were queued under the old clip and must be drawn before it changes.
    Flush();
    clipOn = clipped;
    clipRect = r;
    SDL_RenderSetClipRect(renderer, clipOn ? &clipRect : nullptr);
    return true;
}

// Each refusal comes before anything is drawn or changed, so the caller can still send the same
// quad through the batch.
bool DrawListRenderer::DrawUpright(const DrawCommand& c, SDL_Texture* texture,
                                   const SDL_Rect* source) {
    const auto& q = c.quad;
    // Corners run bottom-left, bottom-right, top-right, top-left, so these pairs are the two level
    // and the two vertical edges.
    if (q[0].position.y != q[1].position.y || q[2].position.y != q[3].position.y ||
        q[0].position.x != q[3].position.x || q[1].position.x != q[2].position.x)
        return false;
    if (!(q[0].color == q[1].color && q[1].color == q[2].color && q[2].color == q[3].color))
        return false;
    const float left = std::min(q[0].position.x, q[1].position.x);
    const float right = std::max(q[0].position.x, q[1].position.x);
    const float bottom = std::min(q[0].position.y, q[3].position.y);
    const float top = std::max(q[0].position.y, q[3].position.y);
    const SDL_FRect dst{left, viewHeight - top, right - left, top - bottom};
    const SDL_Color color = ToSdl(q[0].color);
    // This quad is drawn immediately, so those queued before it must reach the target first.
    Flush();
    if (!texture) {
        SDL_SetRenderDrawBlendMode(renderer,
                                   color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(renderer, &dst);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        return true;
    }
    // Texture corners tell the mirroring: the bottom-left vertex normally shows the image's
    // bottom-left (u 0, v 1).
    int flip = SDL_FLIP_NONE;
    // A flip is needed only when texture and position run opposite ways: x from 0 to 10 with u
    // from 1 to 0 mirrors, while both reversed cancel out.
    if ((q[0].uv.x > q[1].uv.x) != (q[0].position.x > q[1].position.x)) flip |= SDL_FLIP_HORIZONTAL;
    if ((q[0].uv.y < q[3].uv.y) != (q[0].position.y > q[3].position.y)) flip |= SDL_FLIP_VERTICAL;
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_RenderCopyExF(renderer, texture, source, &dst, 0, nullptr, SDL_RendererFlip(flip));
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return true;
}

void DrawListRenderer::Draw(const DrawList& list, const Rect* damage) {
    // Counted up before any texture is looked up, so everything used below carries this frame's
    // number.
    ++frame;
    viewHeight = list.screenSize.y;
    clipOn = false;
    SDL_RenderSetClipRect(renderer, nullptr);
    batchTexture = nullptr;
    damaged = damage != nullptr;
    if (damaged) {
        // A pixel more all round: a quad's edge pixels are shaded by its neighbours' texels.
        damageRect = SdlRect(Rect{damage->x - 1, damage->y - 1, damage->width + 2, damage->height + 2});
        SDL_RenderSetClipRect(renderer, &damageRect);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderFillRect(renderer, &damageRect);
        clipOn = true;
        // Records what SDL was just given, so SetClip can tell when a command needs no change.
        clipRect = damageRect;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    const Rect margin = damaged ? Rect{damage->x - 1, damage->y - 1, damage->width + 2, damage->height + 2} : Rect{};
    for (const DrawCommand& c : list) {
        if (damaged && Rect::Intersect(CommandBounds(c), margin).IsEmpty()) {
            // Not drawn, but still on screen: its text stays rendered.
            if (c.source == DrawSource::Text && c.run) {
                auto kept = textTextures.find(TextKey{c.run->id, c.pixelSize});
                if (kept != textTextures.end()) kept->second.lastFrame = frame;
            }
            continue;
        }
        SDL_Texture* texture = nullptr;
        float u0 = 0, v0 = 0, du = 1, dv = 1;
        Color missing(1, 1, 1, 1);
        SDL_Rect source{};
        bool wholeTexture = true;
        if (c.source == DrawSource::Texture) {
            if (const Texture* t = ImageTexture(*c.texture)) {
                texture = t->texture;
                const PixelRect src = c.sourceRect.width > 0
                                          ? c.sourceRect
                                          : PixelRect{0, 0, float(t->width), float(t->height)};
                // Maps the quad's 0 to 1 coordinates into the source part: a 64-pixel piece at x
                // 64 of a 256-pixel image gives u0 0.25 and du 0.25, so u 1 lands on 0.5.
                u0 = src.x / float(t->width);
                v0 = src.y / float(t->height);
                du = src.width / float(t->width);
                dv = src.height / float(t->height);
                source = {int(src.x), int(src.y), int(src.width), int(src.height)};
                wholeTexture = false;
            } else {
                missing = Color(1, 0, 1, 1);  // a missing image shows as magenta
            }
        } else if (c.source == DrawSource::Text) {
            const Texture* t = TextTexture(c);
            if (!t) continue;
            texture = t->texture;
        }
        if (!SetClip(c)) continue;
        // A missing image has no texture and would be filled in its plain colour by DrawUpright,
        // which knows nothing of the magenta, so it goes through the batch.
        if (missing == Color(1, 1, 1, 1) &&
            DrawUpright(c, texture, wholeTexture ? nullptr : &source))
            continue;
        if (texture != batchTexture) {
            Flush();
            batchTexture = texture;
        }
        // Taken after any flush above, since a flush empties the vertices and an earlier base
        // would point past them.
        const int base = int(vertices.size());
        for (const DrawVertex& v : c.quad) {
            SDL_Vertex sv;
            sv.position = {v.position.x, viewHeight - v.position.y};
            sv.color = ToSdl(v.color * missing);
            sv.tex_coord = {u0 + v.uv.x * du, v0 + v.uv.y * dv};
            vertices.push_back(sv);
        }
        // Two triangles sharing the diagonal from corner 0 to corner 2; with base 4 the indices
        // are 4, 5, 6, 4, 6, 7.
        for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
    }
    // The last batch has to be drawn while its clip is still set and before the loop below can
    // destroy text textures.
    Flush();
    SDL_RenderSetClipRect(renderer, nullptr);

    for (auto it = textTextures.begin(); it != textTextures.end();) {
        // Text last used in frame 10 survives frame 130 and goes in frame 131. Stamps are never
        // ahead of the counter, so the subtraction cannot wrap.
        if (frame - it->second.lastFrame > kTextKeepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = textTextures.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Platform
