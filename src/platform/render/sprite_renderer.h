// Draws a sprite at its object's transform, tinted, in the order of its sorting layer and sort
// order.
#pragma once

#include <array>
#include <string>

#include <glm/vec3.hpp>

#include "platform/scene/component.h"
#include "platform/physics2d/bounds.h"
#include "platform/render/color.h"
#include "platform/render/sprite.h"

namespace Platform {

class SpriteRenderer final : public Component {
public:
    SpriteRenderer() { ListAs(ComponentTypeKey<SpriteRenderer>()); }
    explicit SpriteRenderer(Sprite sprite) : SpriteRenderer() { this->sprite = std::move(sprite); }

    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(Sprite value) { sprite = std::move(value); }
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    int SortOrder() const { return sortOrder; }
    void SetSortOrder(int value) { sortOrder = value; }
    const std::string& SortingLayer() const { return sortingLayer; }
    void SetSortingLayer(std::string name);
    /// The registered order of the sorting layer (cached until layers change).
    int SortingLayerOrder() const;
    bool FlipX() const { return flipX; }
    bool FlipY() const { return flipY; }
    void SetFlipX(bool value) { flipX = value; }
    void SetFlipY(bool value) { flipY = value; }

    /// The sprite's corners in world space: bottom left, bottom right, top right, top left
    /// (before flipping, which only swaps texture coordinates).
    std::array<glm::vec3, 4> WorldCorners() const;
    /// The world box around the drawn sprite; a point at the object's position when empty.
    Bounds GetBounds() const;

private:
    Sprite sprite;
    Color color;
    int sortOrder = 0;
    std::string sortingLayer = "Default";
    mutable int cachedLayerOrder = 0;
    mutable uint32_t cachedLayerVersion = 0;
    bool flipX = false;
    bool flipY = false;
};

}  // namespace Platform
