/*
 * Rewrites arbitrary bytes so that a message stays on one line and reads in the order it was
 * written. Everything here walks the input by byte index. Utf8SequenceLength judges the character
 * at that index, and AppendEscaped writes it either raw or escaped and returns how many input
 * bytes it used, which the two message functions add to their index. The two yes-or-no checks take
 * the same walk without writing. No state is kept between calls.
 */
#include "platform/log/quoted_text.h"

#include <cstdint>

namespace Platform {
namespace {

// Needs a length of 1 to 4 with all those bytes present, so callers check that first. The lead
// byte gives its low bits and each later byte adds six: E2 80 AE goes 0x2, 0x80, 0x202E.
uint32_t CodePointAt(std::string_view s, size_t i, size_t length) {
    const auto lead = static_cast<unsigned char>(s[i]);
    static constexpr unsigned char leadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    uint32_t code = lead & leadMask[length];
    for (size_t k = 1; k < length; ++k) code = (code << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    return code;
}

// C1 controls, the marks and embeddings that reorder text, and the line and paragraph
// separators some terminals honour.
bool IsInvisibleFormat(uint32_t code) {
    return (code >= 0x80 && code <= 0x9F) || code == 0x061C || code == 0x200E || code == 0x200F ||
           (code >= 0x2028 && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069) || code == 0xFEFF;
}

void AppendHex(std::string& out, uint32_t value, int digits) {
    static constexpr char hex[] = "0123456789abcdef";
    for (int d = digits - 1; d >= 0; --d) out += hex[(value >> (4 * d)) & 0xF];
}

// Appends the escaped form of the character at `i`; returns its length in bytes.
size_t AppendEscaped(std::string& out, std::string_view s, size_t i, bool quoteMarks) {
    const auto c = static_cast<unsigned char>(s[i]);
    const size_t length = Utf8SequenceLength(s, i);
    if (length == 0) {
        // Only the one bad byte is consumed, so a valid character right after it is still
        // recognised.
        out += "\\x";
        AppendHex(out, c, 2);
        return 1;
    }
    if (length > 1) {
        const uint32_t code = CodePointAt(s, i, length);
        if (IsInvisibleFormat(code)) {
            out += "\\u";
            // Four digits are enough, because the largest code IsInvisibleFormat accepts is
            // 0xFEFF.
            AppendHex(out, code, 4);
        } else {
            out.append(s.substr(i, length));
        }
        return length;
    }
    switch (c) {
        case '\n': out += "\\n"; return 1;
        case '\r': out += "\\r"; return 1;
        case '\t': out += "\\t"; return 1;
        case '\\': out += "\\\\"; return 1;
        case '"':
            out += quoteMarks ? "\\\"" : "\"";
            return 1;
        default: break;
    }
    if (c < 0x20 || c == 0x7F) {
        out += "\\x";
        AppendHex(out, c, 2);
    } else {
        out += static_cast<char>(c);
    }
    return 1;
}

}  // namespace

size_t Utf8SequenceLength(std::string_view s, size_t i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    if (lead < 0x80) return 1;
    size_t length = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
    } else {
        return 0;
    }
    // Must come before the loop, which would otherwise read past the end when a character is cut
    // off.
    if (i + length > s.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
    }
    const uint32_t code = CodePointAt(s, i, length);
    static constexpr uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // The table holds the smallest code that needs each length: C0 AF decodes to 0x2F, below 0x80,
    // and is refused.
    if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

bool IsUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const size_t length = Utf8SequenceLength(s, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

bool HasControlOrDirectionMark(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const size_t length = Utf8SequenceLength(text, i);
        if (length == 1 && (c < 0x20 || c == 0x7F)) return true;
        if (length > 1 && IsInvisibleFormat(CodePointAt(text, i, length))) return true;
        i += length == 0 ? 1 : length;
    }
    return false;
}

// The limit counts input bytes, not escaped output, and is tested only between characters, so none
// is split. With a limit of 4, a two-byte character starting at index 3 is still written whole.
std::string QuoteForMessage(std::string_view text, size_t maxShown) {
    std::string out = "\"";
    size_t i = 0;
    while (i < text.size() && i < maxShown) i += AppendEscaped(out, text, i, true);
    if (i < text.size()) out += "...";
    out += '"';
    return out;
}

std::string EscapeForMessage(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) i += AppendEscaped(out, text, i, false);
    return out;
}

}  // namespace Platform
