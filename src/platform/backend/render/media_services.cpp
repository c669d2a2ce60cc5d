/*
 * Installs its own text engine and image catalog, and on destruction puts the previous ones back
 * unless others have been installed meanwhile.
 */
#include "platform/backend/render/media_services.h"

namespace Platform {

MediaServices::MediaServices(const std::filesystem::path& contentFolder)
    : text(contentFolder / "fonts"),
      images(contentFolder),
      previousText(TextEngine::Installed()),
      previousImages(TextureCatalog::Installed()) {
    TextEngine::Install(&text);
    TextureCatalog::Install(&images);
}

MediaServices::~MediaServices() {
    if (TextEngine::Installed() == &text) TextEngine::Install(previousText);
    // Done before ImageCatalog's own destructor, which would install null instead.
    if (TextureCatalog::Installed() == &images) TextureCatalog::Install(previousImages);
}

}  // namespace Platform
