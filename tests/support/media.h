// The bundled fonts and content images for tests: loaded once per test binary, so text measures
// exactly as in the game, but installed only while a MediaScope lives, so a test that draws
// from another content folder never finds them left behind by an earlier test.
#pragma once

#include <filesystem>

#include "platform/backend/render/media_services.h"
#include "platform/render/texture_catalog.h"
#include "platform/text/text_engine.h"

namespace TestSupport {

inline std::filesystem::path ContentFolder() {
    return std::filesystem::path(PM_SOURCE_DIR) / "content";
}

/// The loaded media, installed by no one.
inline Platform::MediaServices& LoadedMedia() {
    static Platform::MediaServices& media = []() -> Platform::MediaServices& {
        Platform::TextEngine* text = Platform::TextEngine::Installed();
        Platform::TextureCatalog* images = Platform::TextureCatalog::Installed();
        static Platform::MediaServices loaded(ContentFolder());
        Platform::TextEngine::Install(text);
        Platform::TextureCatalog::Install(images);
        return loaded;
    }();
    return media;
}

/// Installs the bundled media for its lifetime and puts back what was installed before.
class MediaScope {
public:
    MediaScope()
        : previousText(Platform::TextEngine::Installed()),
          previousImages(Platform::TextureCatalog::Installed()) {
        Platform::TextEngine::Install(&Services().Text());
        Platform::TextureCatalog::Install(&Services().Images());
    }
    ~MediaScope() {
        if (Platform::TextEngine::Installed() == &Services().Text()) Platform::TextEngine::Install(previousText);
        if (Platform::TextureCatalog::Installed() == &Services().Images())
            Platform::TextureCatalog::Install(previousImages);
    }
    MediaScope(const MediaScope&) = delete;
    MediaScope& operator=(const MediaScope&) = delete;

    Platform::MediaServices& Services() const { return LoadedMedia(); }

private:
    Platform::TextEngine* previousText;
    Platform::TextureCatalog* previousImages;
};

}  // namespace TestSupport
