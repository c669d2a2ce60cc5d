// Whether a file is a picture the renderer can draw: an SVG that SDL_image decodes, whole.
#pragma once

#include <filesystem>
#include <string>

namespace Platform {

/// Empty when the file at `path` is an SVG that decodes to a picture of some size; otherwise
/// what is wrong with it, in words that follow "found".
std::string CheckSvgPicture(const std::filesystem::path& path);

}  // namespace Platform
