#include "platform/backend/render/image_catalog.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/backend/render/picture_size.h"
#include "platform/log/log.h"

namespace Platform {

void ImageCatalog::SurfaceFree::operator()(SDL_Surface* s) const {
    if (s) SDL_FreeSurface(s);
}

ImageCatalog::ImageCatalog(std::filesystem::path contentFolder)
    : folder(std::move(contentFolder)) {}

ImageCatalog::~ImageCatalog() {
    // Uninstalls only itself, so a catalog installed since then stays in place.
    if (TextureCatalog::Installed() == this) TextureCatalog::Install(nullptr);
}

SDL_Surface* ImageCatalog::Surface(std::string_view name) {
    auto it = surfaces.find(name);
    if (it != surfaces.end()) return it->second.get();
    const std::filesystem::path path = folder / std::filesystem::path(std::string(name));
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    SDL_Surface* converted = nullptr;
    if (!loaded) {
        Log::Error("Cannot load image \"" + path.string() + "\": " + IMG_GetError());
    } else {
        // Conversion makes a new surface, so the loaded one is freed whether or not it succeeds.
        converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (!converted)
            Log::Error("Cannot convert image \"" + path.string() + "\": " + SDL_GetError());
    }
    // Failures are kept too, so a missing file is reported once, not every frame.
    auto [entry, inserted] =
        surfaces.emplace(std::string(name), std::unique_ptr<SDL_Surface, SurfaceFree>(converted));
    return entry->second.get();
}

std::optional<glm::ivec2> ImageCatalog::Size(std::string_view name) {
    if (auto decoded = surfaces.find(name); decoded != surfaces.end()) {
        SDL_Surface* s = decoded->second.get();
        return s ? std::optional<glm::ivec2>(glm::ivec2(s->w, s->h)) : std::nullopt;
    }
    // Building a scene asks the size of every picture of every screen: the file's head says
    // it, and the picture is decoded only when first drawn.
    if (auto known = sizes.find(name); known != sizes.end()) return known->second;
    const std::filesystem::path path = folder / std::filesystem::path(std::string(name));
    if (std::optional<glm::ivec2> size = PictureSizeFromFile(path)) {
        sizes.emplace(std::string(name), *size);
        return size;
    }
    SDL_Surface* s = Surface(name);
    if (!s) return std::nullopt;
    return glm::ivec2(s->w, s->h);
}

}  // namespace Platform
