/*
 * Finds a picture's width and height in the first 4096 bytes of its file. The PNG signature
 * decides the path: with it the fixed header fields are read, without it the bytes are searched
 * for an SVG root tag whose two attributes are parsed as pixels. Whatever is absent or unclear
 * gives no value, and ImageCatalog::Size then decodes the picture instead.
 */
#include "platform/backend/render/picture_size.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

namespace Platform {
namespace {

constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};

// The caller makes sure four bytes exist from `at`. The cast to uint8_t stops bytes above 127 from
// being sign-extended: 00 00 02 1C gives 540.
uint32_t BigEndian(std::string_view bytes, size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | uint8_t(bytes[at + i]);
    return v;
}

std::optional<glm::ivec2> PngSize(std::string_view head) {
    // The first chunk is the header: length, "IHDR", width, height.
    if (head.size() < 24 || head.substr(12, 4) != "IHDR") return std::nullopt;
    const uint32_t w = BigEndian(head, 16), h = BigEndian(head, 20);
    // The upper limit also keeps both values within int for the conversion below.
    if (w == 0 || h == 0 || w > 1u << 24 || h > 1u << 24) return std::nullopt;
    return glm::ivec2(int(w), int(h));
}

// An attribute of the tag, as written between its quotes.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        // Whitespace must come before the name, so the end of "stroke-width" is not taken for
        // "width"; the search then moves on to the next match.
        const bool starts = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t' ||
                                       tag[at - 1] == '\r');
        size_t i = at + name.size();
        while (i < tag.size() && tag[i] == ' ') ++i;
        if (!starts || i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && tag[i] == ' ') ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) return std::nullopt;
        // The value ends at the same kind of quote that opened it, so the other kind may appear
        // inside.
        const size_t end = tag.find(tag[i], i + 1);
        if (end == std::string_view::npos) return std::nullopt;
        return tag.substr(i + 1, end - i - 1);
    }
    return std::nullopt;
}

// Plain pixels only: a number, "px" at most after it. The decoder rounds a fraction up.
std::optional<int> Pixels(std::string_view value) {
    if (value.size() >= 2 && value.substr(value.size() - 2) == "px") value.remove_suffix(2);
    float v = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), v);
    // The whole text must be used up, so "50%" or "10em" is refused. Writing !(v > 0) turns away
    // NaN along with zero and negatives.
    if (error != std::errc() || end != value.data() + value.size() || !(v > 0) || v > 1e6f) return std::nullopt;
    return int(std::ceil(v));
}

std::optional<glm::ivec2> SvgSize(std::string_view head) {
    const size_t open = head.find("<svg");
    if (open == std::string_view::npos || open + 4 >= head.size()) return std::nullopt;
    const char after = head[open + 4];
    // A longer element name that merely begins with "<svg" is refused here.
    if (after != ' ' && after != '\n' && after != '\t' && after != '\r') return std::nullopt;
    const size_t close = head.find('>', open);
    // The tag must close within the bytes read, or an attribute could be missed or cut short.
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view tag = head.substr(open, close - open);
    const std::optional<std::string_view> w = Attribute(tag, "width"), h = Attribute(tag, "height");
    if (!w || !h) return std::nullopt;
    const std::optional<int> pw = Pixels(*w), ph = Pixels(*h);
    if (!pw || !ph) return std::nullopt;
    return glm::ivec2(*pw, *ph);
}

}  // namespace

std::optional<glm::ivec2> PictureSizeFromHead(std::string_view head) {
    // A PNG with an unusable header ends here without a size and is not searched as SVG.
    if (head.substr(0, kPngSignature.size()) == kPngSignature) return PngSize(head);
    return SvgSize(head);
}

std::optional<glm::ivec2> PictureSizeFromFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string head(4096, '\0');
    in.read(head.data(), std::streamsize(head.size()));
    // A file shorter than the buffer is normal; cutting to the count read keeps the zero filling
    // out of the parsing.
    head.resize(size_t(in.gcount()));
    return PictureSizeFromHead(head);
}

}  // namespace Platform
