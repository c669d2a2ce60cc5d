// Colour gradient presets for labels: a colour per corner of the label, multiplied over the
// text's own colours. Presets are named data assets so content can share them.
#pragma once

#include "platform/scene/data_asset.h"
#include "platform/render/color.h"

namespace Platform {

struct GradientColors {
    Color topLeft;
    Color topRight;
    Color bottomLeft;
    Color bottomRight;

    /// Top to bottom in one colour each.
    static GradientColors Vertical(Color top, Color bottom) { return {top, top, bottom, bottom}; }
    static GradientColors Horizontal(Color left, Color right) { return {left, right, left, right}; }
    /// The colour at fractions (u from the left, v from the bottom) of the label.
    Color At(float u, float v) const {
        Color bottom = Color::Lerp(bottomLeft, bottomRight, u);
        Color top = Color::Lerp(topLeft, topRight, u);
        return Color::Lerp(bottom, top, v);
    }
    friend bool operator==(const GradientColors&, const GradientColors&) = default;
};

class ColorGradient : public DataAssetOf<ColorGradient> {
public:
    ColorGradient() = default;
    ColorGradient(std::string name, GradientColors colors) : colors(colors) {
        SetName(std::move(name));
    }

    GradientColors colors;
};

}  // namespace Platform
