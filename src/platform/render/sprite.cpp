/*
 * Makes sprites that cover a whole texture or a plain rectangle, their pixel rectangle starting at
 * (0, 0).
 */
#include "platform/render/sprite.h"

#include "platform/log/log.h"
#include "platform/render/texture_catalog.h"

namespace Platform {

Sprite Sprite::FromTexture(std::string texture, float pixelsPerUnit, glm::vec2 pivot) {
    Sprite s;
    s.pixelsPerUnit = pixelsPerUnit;
    s.pivot = pivot;
    TextureCatalog* catalog = TextureCatalog::Installed();
    if (!catalog) {
        Log::Error("Cannot size sprite \"" + texture + "\": no texture catalog is installed");
    } else if (auto size = catalog->Size(texture)) {
        // Without a catalog or a readable size the rectangle stays 0 by 0, so IsEmpty holds
        // although the texture name is still kept.
        s.rect = PixelRect{0, 0, float(size->x), float(size->y)};
    }
    s.texture = std::move(texture);
    return s;
}

Sprite Sprite::Solid(glm::vec2 pixelSize, float pixelsPerUnit) {
    Sprite s;
    s.rect = PixelRect{0, 0, pixelSize.x, pixelSize.y};
    s.pixelsPerUnit = pixelsPerUnit;
    return s;
}

}  // namespace Platform
