/*
 * Turns colour text into a Color: a leading '#' selects the hex forms, anything else is looked up
 * in a fixed name table. Text that fits neither gives nullopt, never a default colour.
 */
#include "platform/render/color.h"

#include <array>
#include <utility>

namespace Platform {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

constexpr std::array<std::pair<std::string_view, Color>, 12> kNamed{{
    {"black", Color(0, 0, 0)},
    {"white", Color(1, 1, 1)},
    {"red", Color(1, 0, 0)},
    {"green", Color(0, 1, 0)},
    {"blue", Color(0, 0, 1)},
    {"yellow", Color(1, 0.92f, 0.016f)},
    {"orange", Color(1, 0.5f, 0)},
    {"purple", Color(0.63f, 0.13f, 0.94f)},
    {"grey", Color(0.5f, 0.5f, 0.5f)},
    {"gray", Color(0.5f, 0.5f, 0.5f)},
    {"cyan", Color(0, 1, 1)},
    {"magenta", Color(1, 0, 1)},
}};

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (text[0] != '#') {
        for (const auto& [name, color] : kNamed) {
            // The match is exact and case-sensitive, so "Red" is not found.
            if (name == text) return color;
        }
        return std::nullopt;
    }
    std::string_view hex = text.substr(1);
    // Every digit is checked first, so the -1 of HexDigit never enters the arithmetic below.
    for (char c : hex) {
        if (HexDigit(c) < 0) return std::nullopt;
    }
    auto pair = [&](size_t i) { return HexDigit(hex[i]) * 16 + HexDigit(hex[i + 1]); };
    switch (hex.size()) {
        case 3:
            // Multiplying by 17 repeats the digit: 'f' gives 255 and '8' gives 136, the same as
            // "88".
            return FromBytes(HexDigit(hex[0]) * 17, HexDigit(hex[1]) * 17, HexDigit(hex[2]) * 17);
        case 6:
            return FromBytes(pair(0), pair(2), pair(4));
        case 8:
            return FromBytes(pair(0), pair(2), pair(4), pair(6));
        default:
            return std::nullopt;
    }
}

}  // namespace Platform
