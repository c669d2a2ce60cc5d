/*
 * Works out where a sprite's corners and bounds lie in the world and which order its sorting layer
 * has. The layer's order is cached with the registry version it was read at, so the search by name
 * runs again only after a change.
 */
#include "platform/render/sprite_renderer.h"

#include <algorithm>

#include "platform/render/sorting_layers.h"
#include "platform/scene/transform.h"

namespace Platform {

void SpriteRenderer::SetSortingLayer(std::string name) {
    sortingLayer = std::move(name);
    // The registry's version starts at 1, so 0 marks the cached order as stale.
    cachedLayerVersion = 0;
}

int SpriteRenderer::SortingLayerOrder() const {
    if (cachedLayerVersion != SortingLayers::Version()) {
        cachedLayerOrder = SortingLayers::OrderOf(sortingLayer);
        cachedLayerVersion = SortingLayers::Version();
    }
    return cachedLayerOrder;
}

std::array<glm::vec3, 4> SpriteRenderer::WorldCorners() const {
    glm::vec2 size = sprite.WorldSize();
    // Puts the pivot on the object's origin: 200 by 100 pixels at 100 per unit with a centred
    // pivot run from (-1, -0.5) to (1, 0.5).
    glm::vec2 lo = -sprite.pivot * size;
    glm::vec2 hi = lo + size;
    const Transform& t = GetTransform();
    return {t.TransformPoint({lo.x, lo.y, 0}), t.TransformPoint({hi.x, lo.y, 0}),
            t.TransformPoint({hi.x, hi.y, 0}), t.TransformPoint({lo.x, hi.y, 0})};
}

Bounds SpriteRenderer::GetBounds() const {
    if (sprite.IsEmpty()) {
        glm::vec3 p = GetTransform().Position();
        return {p, p};
    }
    auto corners = WorldCorners();
    Bounds b{corners[0], corners[0]};
    for (const glm::vec3& c : corners) {
        b.Min = glm::min(b.Min, c);
        b.Max = glm::max(b.Max, c);
    }
    return b;
}

}  // namespace Platform
