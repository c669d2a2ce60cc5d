// The draw list: what one frame draws, in order, as textured or plain quads in screen pixels
// (origin bottom left, y up). Built once per frame from the scene; backends only walk it.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/color.h"
#include "platform/render/sprite.h"
#include "platform/ui/rect.h"

namespace Platform {

struct TextRun;

enum class DrawSource { Solid, Texture, Text };

struct DrawVertex {
    glm::vec2 position{0};
    /// 0..1 across the source rectangle, (0, 0) at its top left.
    glm::vec2 uv{0};
    Color color;
};

struct DrawCommand {
    DrawSource source = DrawSource::Solid;
    /// Texture: the texture's name and the part of it drawn. Valid while the frame is drawn.
    const std::string* texture = nullptr;
    PixelRect sourceRect;
    /// Text: the run and the font family; the run's pixel size scaled to the screen.
    const TextRun* run = nullptr;
    std::string_view family;
    int pixelSize = 0;
    /// Bottom left, bottom right, top right, top left (as seen when not mirrored).
    std::array<DrawVertex, 4> quad{};
    bool clipped = false;
    Rect clip;
};

/// The screen pixels a command may touch: its quad's bounds, inside its clip when clipped.
inline Rect CommandBounds(const DrawCommand& c) {
    glm::vec2 lo = c.quad[0].position, hi = lo;
    for (const DrawVertex& v : c.quad) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    const Rect box = Rect::FromMinMax(lo, hi);
    return c.clipped ? Rect::Intersect(box, c.clip) : box;
}

class DrawList {
public:
    void Clear() { count = 0; }
    /// A new command at the end; the list keeps its storage between frames.
    DrawCommand& Add() {
        if (count == commands.size()) commands.emplace_back();
        DrawCommand& c = commands[count++];
        c = DrawCommand{};
        return c;
    }
    void PopBack() {
        if (count > 0) --count;
    }
    size_t Size() const { return count; }
    const DrawCommand& operator[](size_t i) const { return commands[i]; }
    const DrawCommand* begin() const { return commands.data(); }
    const DrawCommand* end() const { return commands.data() + count; }

    /// The colour outside every camera and canvas (the letterbox bars are black regardless).
    Color clearColor = Color::Black();
    glm::vec2 screenSize{0};

private:
    std::vector<DrawCommand> commands;
    size_t count = 0;
};

}  // namespace Platform
