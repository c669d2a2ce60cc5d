// Colours as four floats in 0..1 (red, green, blue, opacity), multiplied to tint.
#pragma once

#include <algorithm>
#include <optional>
#include <string_view>

namespace Platform {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr Color operator*(Color x, Color y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend constexpr bool operator==(Color, Color) = default;

    /// Straight interpolation of all four channels, t clamped to 0..1.
    static Color Lerp(Color from, Color to, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
    }

    /// "#RGB", "#RRGGBB", "#RRGGBBAA" or a colour name (black, white, red, green, blue, yellow,
    /// orange, purple, grey/gray, cyan, magenta); nothing for anything else.
    static std::optional<Color> Parse(std::string_view text);
};

}  // namespace Platform
