/*
 * Splits marked-up text into styled spans in one left-to-right scan. The scan keeps the current
 * style and the start of the text not yet emitted; each accepted tag first flushes that text in
 * the old style, then switches to the new one. Stripping tags reuses the same parse and joins the
 * span texts, so both agree on what counts as a tag.
 */
#include "platform/text/rich_text.h"

#include <charconv>

namespace Platform {
namespace {

// What is open at the scan position. Bold and italic need only a depth, while colours and sizes
// are stacks whose back is in force, so closing an inner colour brings the outer one back.
struct Style {
    int bold = 0;
    int italic = 0;
    std::vector<Color> colors;
    std::vector<std::pair<float, bool>> sizes;  // value, is percent
};

std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

std::optional<std::pair<float, bool>> ParseSize(std::string_view v) {
    v = Unquote(v);
    bool percent = !v.empty() && v.back() == '%';
    if (percent) v.remove_suffix(1);
    float value = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
    // The number must use up the whole text and be above zero: "150%" gives 150 and true, while
    // "12px" and "0" are refused.
    if (ec != std::errc() || end != v.data() + v.size() || value <= 0) return std::nullopt;
    return std::make_pair(value, percent);
}

// Applies the tag `tag` (without brackets) to the style; false when it is no tag we know or
// it closes something that is not open.
bool ApplyTag(std::string_view tag, Style& style) {
    if (tag == "b") return ++style.bold, true;
    if (tag == "i") return ++style.italic, true;
    // With nothing open, the && stops before the decrement, so the depth never drops below zero
    // and the stray tag is refused.
    if (tag == "/b") return style.bold > 0 && (--style.bold, true);
    if (tag == "/i") return style.italic > 0 && (--style.italic, true);
    if (tag == "/color") return !style.colors.empty() && (style.colors.pop_back(), true);
    if (tag == "/size") return !style.sizes.empty() && (style.sizes.pop_back(), true);
    if (tag.starts_with("color=")) {
        auto c = Color::Parse(Unquote(tag.substr(6)));
        if (!c) return false;
        style.colors.push_back(*c);
        return true;
    }
    if (tag.starts_with("size=")) {
        auto s = ParseSize(tag.substr(5));
        if (!s) return false;
        style.sizes.push_back(*s);
        return true;
    }
    return false;
}

void Append(std::vector<TextSpan>& out, const Style& style, std::string_view text) {
    if (text.empty()) return;
    TextSpan span;
    span.bold = style.bold > 0;
    span.italic = style.italic > 0;
    if (!style.colors.empty()) span.color = style.colors.back();
    if (!style.sizes.empty()) {
        span.size = style.sizes.back().first;
        span.sizeIsPercent = style.sizes.back().second;
    }
    // Tags that change nothing visible don't split the text: "a<b></b>b" comes out as the single
    // span "ab".
    if (!out.empty() && out.back().SameStyle(span)) {
        out.back().text += text;
        return;
    }
    span.text = std::string(text);
    out.push_back(std::move(span));
}

}  // namespace

void ParseRichText(std::string_view source, bool rich, std::vector<TextSpan>& out) {
    out.clear();
    Style style;
    if (!rich) {
        Append(out, style, source);
        return;
    }
    size_t textStart = 0;
    size_t i = 0;
    while (i < source.size()) {
        if (source[i] != '<') {
            ++i;
            continue;
        }
        size_t close = source.find('>', i + 1);
        size_t nextOpen = source.find('<', i + 1);
        if (close == std::string_view::npos ||
            (nextOpen != std::string_view::npos && nextOpen < close)) {
            ++i;  // a lone '<' is text
            continue;
        }
        // The tag is tried on a copy because the text before it still needs the old style. When it
        // is refused, textStart stays put, so its characters remain part of the surrounding text.
        Style trial = style;
        if (ApplyTag(source.substr(i + 1, close - i - 1), trial)) {
            Append(out, style, source.substr(textStart, i - textStart));
            style = std::move(trial);
            textStart = close + 1;
        }
        i = close + 1;
    }
    Append(out, style, source.substr(textStart));
}

std::string StripRichText(std::string_view source) {
    std::vector<TextSpan> spans;
    ParseRichText(source, true, spans);
    std::string out;
    for (const TextSpan& s : spans) out += s.text;
    return out;
}

}  // namespace Platform
