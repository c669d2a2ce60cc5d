// Font metrics and text measurement, answered by the installed backend (SDL_ttf), so layout is
// the same with a window, headless, and in tests.
#pragma once

#include <string_view>

namespace Platform {

struct FontRequest {
    std::string_view family;
    /// Pixel size of the font, at least 1.
    int size = 16;
    bool bold = false;
    bool italic = false;
};

struct FontMetrics {
    float ascent = 0;      // above the baseline
    float descent = 0;     // below the baseline, positive
    float lineHeight = 0;  // baseline to baseline
};

class TextEngine {
public:
    virtual ~TextEngine() = default;
    /// The name used when a label names no family or an unknown one.
    virtual std::string_view DefaultFamily() const = 0;
    virtual bool HasFamily(std::string_view family) const = 0;
    virtual FontMetrics Metrics(const FontRequest& font) = 0;
    /// Advance width of UTF-8 text on one line, pixels of the requested size.
    virtual float Measure(std::string_view utf8, const FontRequest& font) = 0;

    /// The engine backends installed, or null when none is (labels then report it and stay
    /// empty).
    static TextEngine* Installed();
    /// Installs `engine` until it is uninstalled; pass null to uninstall.
    static void Install(TextEngine* engine);
};

}  // namespace Platform
