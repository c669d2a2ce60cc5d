// Sizes of the textures in content, answered by the backend that loads images; the drawing
// model asks it only to size a sprite made from a whole texture.
#pragma once

#include <optional>
#include <string_view>

#include <glm/vec2.hpp>

namespace Platform {

class TextureCatalog {
public:
    virtual ~TextureCatalog() = default;
    /// Pixel size of the named texture (a path below the content folder), nothing when it
    /// cannot be read.
    virtual std::optional<glm::ivec2> Size(std::string_view name) = 0;

    /// The catalog backends installed, or null when none is (then whole-texture sprites are
    /// reported and come out empty).
    static TextureCatalog* Installed();
    /// Installs `catalog` until it is uninstalled; pass null to uninstall.
    static void Install(TextureCatalog* catalog);
};

}  // namespace Platform
