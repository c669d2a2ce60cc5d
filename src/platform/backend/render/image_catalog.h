// Images from the content folder (PNG and SVG through SDL_image), decoded once, when first
// drawn, and kept; it answers texture sizes for the drawing model (from the file's head where
// that says it) and hands surfaces to the renderers. Needs no window.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/render/texture_catalog.h"

struct SDL_Surface;

namespace Platform {

class ImageCatalog final : public TextureCatalog {
public:
    explicit ImageCatalog(std::filesystem::path contentFolder);
    ~ImageCatalog() override;
    ImageCatalog(const ImageCatalog&) = delete;
    ImageCatalog& operator=(const ImageCatalog&) = delete;

    std::optional<glm::ivec2> Size(std::string_view name) override;
    /// The decoded image in 32-bit RGBA, or null when it cannot be read (reported once, with
    /// the file and the reason).
    SDL_Surface* Surface(std::string_view name);
    const std::filesystem::path& ContentFolder() const { return folder; }

private:
    struct SurfaceFree {
        void operator()(SDL_Surface* s) const;
    };
    std::filesystem::path folder;
    std::map<std::string, std::unique_ptr<SDL_Surface, SurfaceFree>, std::less<>> surfaces;
    std::map<std::string, glm::ivec2, std::less<>> sizes;
};

}  // namespace Platform
