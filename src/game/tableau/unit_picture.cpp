/*
 * Makes a sprite of the whole texture, one unit wide, and the scale that brings its height to one
 * unit too.
 */
#include "game/tableau/unit_picture.h"

#include "platform/render/texture_catalog.h"

namespace Bagwright {

UnitPicture MakeUnitPicture(const std::string& texture) {
    UnitPicture picture;
    Platform::TextureCatalog* catalog = Platform::TextureCatalog::Installed();
    glm::ivec2 size{0};
    // An unknown texture yields size zero and so takes the same path as a missing catalog.
    if (catalog && !texture.empty()) size = catalog->Size(texture).value_or(glm::ivec2(0));
    picture.sprite.texture = texture;
    if (size.x <= 0 || size.y <= 0) {
        // Nothing is drawn from it: keep the unit square the layout expects.
        picture.sprite.rect = Platform::PixelRect{0, 0, 1, 1};
        picture.sprite.pixelsPerUnit = 1;
        return picture;
    }
    const float width = static_cast<float>(size.x);
    const float height = static_cast<float>(size.y);
    picture.sprite.rect = Platform::PixelRect{0, 0, width, height};
    picture.sprite.pixelsPerUnit = width;
    // A 200 by 100 picture is 1 unit wide and 0.5 tall, so y is stretched by 2.
    picture.stretch = {1, width / height, 1};
    return picture;
}

}  // namespace Bagwright
