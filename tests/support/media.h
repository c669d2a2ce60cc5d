// The bundled fonts and content images for tests: installed once per test binary, so text
// measures exactly as in the game.
#pragma once

#include <filesystem>

#include "platform/backend/render/media_services.h"

namespace TestSupport {

inline std::filesystem::path ContentFolder() {
    return std::filesystem::path(PM_SOURCE_DIR) / "content";
}

inline Platform::MediaServices& Media() {
    static Platform::MediaServices media(ContentFolder());
    return media;
}

}  // namespace TestSupport
