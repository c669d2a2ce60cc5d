// The text engine and image catalog of a run, installed for the drawing model while this
// object lives. Headless runs, tests and the window all start one.
#pragma once

#include <filesystem>

#include "platform/backend/render/image_catalog.h"
#include "platform/backend/ttf/ttf_text_engine.h"

namespace Platform {

class MediaServices {
public:
    /// Fonts come from "<content>/fonts", images from below `contentFolder`.
    explicit MediaServices(const std::filesystem::path& contentFolder);
    ~MediaServices();
    MediaServices(const MediaServices&) = delete;
    MediaServices& operator=(const MediaServices&) = delete;

    TtfTextEngine& Text() { return text; }
    ImageCatalog& Images() { return images; }
    /// False when no font could be loaded (the reason is logged).
    bool IsReady() const { return text.IsReady(); }

private:
    TtfTextEngine text;
    ImageCatalog images;
    TextEngine* previousText;
    TextureCatalog* previousImages;
};

}  // namespace Platform
