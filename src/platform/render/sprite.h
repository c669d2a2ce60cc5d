// A sprite: a rectangle of a texture, with how many of its pixels make one world unit and the
// point it turns and stands on.
#pragma once

#include <string>

#include <glm/vec2.hpp>

namespace Platform {

/// A rectangle of texture pixels, origin at the texture's top left.
struct PixelRect {
    float x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

struct Sprite {
    /// Path of the image below the content folder ("art/sword.svg"); empty draws plain colour.
    std::string texture;
    PixelRect rect;
    float pixelsPerUnit = 100;
    /// Fractions of the rectangle, (0, 0) the bottom left.
    glm::vec2 pivot{0.5f, 0.5f};

    /// A sprite over all of the texture, sized through the installed texture catalog. A
    /// texture that cannot be read is reported and gives an empty sprite.
    static Sprite FromTexture(std::string texture, float pixelsPerUnit = 100,
                              glm::vec2 pivot = {0.5f, 0.5f});
    /// A plain rectangle of the given pixel size, drawn in the renderer's colour.
    static Sprite Solid(glm::vec2 pixelSize, float pixelsPerUnit = 100);

    bool IsEmpty() const { return rect.width <= 0 || rect.height <= 0; }
    glm::vec2 PixelSize() const { return {rect.width, rect.height}; }
    /// Size in world units.
    glm::vec2 WorldSize() const { return PixelSize() / (pixelsPerUnit > 0 ? pixelsPerUnit : 1.0f); }

    friend bool operator==(const Sprite&, const Sprite&) = default;
};

}  // namespace Platform
