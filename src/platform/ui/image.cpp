/*
 * Works out the rectangle the picture covers and emits it as one quad in a single colour, either
 * textured or solid. The same rectangle serves drawing and callers that ask for it.
 */
#include "platform/ui/image.h"

#include "platform/render/draw_list_builder.h"

namespace Platform {

Platform::Rect Image::DrawnRect() const {
    UiRect* rect = Rect();
    if (!rect) return {};
    Platform::Rect r = rect->GetRect();
    // Empty sprites and rectangles leave here, before the divisions below.
    if (!preserveAspect || sprite.IsEmpty() || r.IsEmpty()) return r;
    const float spriteAspect = sprite.rect.width / sprite.rect.height;
    const float rectAspect = r.width / r.height;
    // A wider sprite keeps the full width: 2:1 in a 100x100 rectangle gives a height of 50, moved
    // by 25 to centre it.
    if (spriteAspect > rectAspect) {
        float h = r.width / spriteAspect;
        return {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
    }
    float w = r.height * spriteAspect;
    return {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
}

void Image::Emit(DrawListBuilder& builder, const UiDrawContext& context) const {
    Platform::Rect r = DrawnRect();
    if (r.IsEmpty()) return;
    const Color c = DrawColor();
    const std::array<Color, 4> colors{c, c, c, c};
    const std::array<glm::vec2, 4> corners{glm::vec2(r.x, r.y), glm::vec2(r.x + r.width, r.y),
                                           glm::vec2(r.x + r.width, r.y + r.height),
                                           glm::vec2(r.x, r.y + r.height)};
    // Without a texture or a sprite area, the rectangle is filled with the plain colour.
    if (sprite.texture.empty() || sprite.IsEmpty()) {
        builder.AddSolid(GetTransform(), corners, colors, context);
    } else {
        builder.AddSprite(GetTransform(), corners, sprite, false, false, colors, context);
    }
}

LayoutSizes Image::MeasureLayout(RectAxis axis) const {
    if (!ProvidesLayoutSize()) return {};
    return {0, axis == RectAxis::Horizontal ? sprite.rect.width : sprite.rect.height, 0};
}

}  // namespace Platform
