// A picture's size read from the head of its file, without decoding it: a PNG's header, or an
// SVG's width and height in plain pixels. Anything else (other units, a percentage, no size
// given, an unreadable file) is left to the decoder.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include <glm/vec2.hpp>

namespace Platform {

/// The size the decoder would give the picture in `head` (the first bytes of its file), when
/// the head says it plainly.
std::optional<glm::ivec2> PictureSizeFromHead(std::string_view head);
/// The same for a file, of which only the first few kilobytes are read.
std::optional<glm::ivec2> PictureSizeFromFile(const std::filesystem::path& file);

}  // namespace Platform
