// The rich-text subset labels understand: <b>, <i>, <color=...> and <size=...>, nested, each
// closed by its </tag>. Anything else, malformed tags included, is shown as written.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/color.h"

namespace Platform {

/// A stretch of text in one style.
struct TextSpan {
    std::string text;
    bool bold = false;
    bool italic = false;
    std::optional<Color> color;
    /// The size: an absolute font size, or a percentage of the label's size.
    float size = 100;
    bool sizeIsPercent = true;

    bool SameStyle(const TextSpan& o) const {
        return bold == o.bold && italic == o.italic && color == o.color && size == o.size &&
               sizeIsPercent == o.sizeIsPercent;
    }
    float ResolveSize(float baseSize) const {
        return sizeIsPercent ? baseSize * size / 100.0f : size;
    }
};

/// Splits `source` into styled spans. Without `rich`, the whole text is one plain span.
void ParseRichText(std::string_view source, bool rich, std::vector<TextSpan>& out);

/// The text without its tags (what a reader sees).
std::string StripRichText(std::string_view source);

}  // namespace Platform
