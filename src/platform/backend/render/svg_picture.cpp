#include "platform/backend/render/svg_picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <iterator>
#include <memory>

namespace Platform {
namespace {

// The SVG reader draws whatever it understood of a cut-off file, so a file must also close
// its root element to count as whole.
bool ClosesItsRoot(const std::string& text) {
    const size_t end = text.find_last_not_of(" \t\r\n");
    if (end == std::string::npos) return false;
    const size_t close = text.rfind("</svg");
    return close != std::string::npos && text[end] == '>' && text.find('<', close + 1) == std::string::npos;
}

}  // namespace

std::string CheckSvgPicture(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "a file that cannot be read";
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> rw(
        SDL_RWFromConstMem(text.data(), static_cast<int>(text.size())), &SDL_RWclose);
    if (!rw || !IMG_isSVG(rw.get())) return "a file that is not an SVG";
    if (!ClosesItsRoot(text)) return "an SVG that is cut off before its end";
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_LoadSVG_RW(rw.get()), &SDL_FreeSurface);
    if (!surface || surface->w <= 0 || surface->h <= 0)
        return std::string("an SVG that does not decode (") + IMG_GetError() + ")";
    return {};
}

}  // namespace Platform
