/*
 * Turns arguments into text and substitutes them into a format in a single left-to-right pass.
 * Numbers are converted when the argument is constructed, so Format itself only copies strings.
 * Whatever does not parse as a placeholder is copied through character by character.
 */
#include "framework/core/format.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/scene/object.h"

namespace Pellmont {
namespace {

// Tries rising precision until the text reads back as the same value: 0.1 stops at 6 digits as
// "0.1", while 17 digits are enough for any finite double. NaN equals nothing, so it runs through
// every precision and keeps the last text.
std::string ShortestFloat(double value) {
    char buffer[32];
    for (int precision = 6; precision <= 17; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*g", precision, value);
        if (std::strtod(buffer, nullptr) == value) break;
    }
    return buffer;
}

}  // namespace

FormatArg::FormatArg(float value) {
    // The shortest text that reads back as the same float.
    char buffer[32];
    for (int precision = 1; precision <= 9; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*g", precision, double(value));
        if (std::strtof(buffer, nullptr) == value) break;
    }
    text = buffer;
}

FormatArg::FormatArg(double value) : text(ShortestFloat(value)) {}

FormatArg::FormatArg(const Platform::Object* object) {
    text = object ? object->GetName() + " (" + object->TypeName() + ")" : "null";
}

std::string Format(std::string_view format, FormatArgs args) {
    // An initializer_list has no index operator, so pointers to its elements are collected for
    // lookup by number. They stay valid because args outlives the call.
    const std::vector<const FormatArg*> list = [&] {
        std::vector<const FormatArg*> v;
        v.reserve(args.size());
        for (const FormatArg& a : args) v.push_back(&a);
        return v;
    }();
    std::string out;
    out.reserve(format.size() + 16);
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        // Doubled braces are tested before placeholders, so "{{0}}" comes out as "{0}" and no
        // argument is used.
        if (c == '{' && i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
        } else if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
            out += '}';
            ++i;
        } else if (c == '{') {
            size_t close = format.find('}', i);
            size_t index = 0;
            const char* first = format.data() + i + 1;
            // Without a closing brace the range is empty, so from_chars fails and the brace is
            // kept as text.
            const char* last = close == std::string_view::npos ? first : format.data() + close;
            auto [end, error] = std::from_chars(first, last, index);
            // Alignment and format suffixes (",5", ":N0") are accepted and ignored.
            bool suffixOk = end == last || *end == ',' || *end == ':';
            if (close != std::string_view::npos && error == std::errc() && end != first && suffixOk &&
                index < list.size()) {
                // The argument's text is not scanned again, so braces inside it stay as they are.
                // For "{1,5}" the index read is 1, and the scan resumes after the closing brace.
                out += list[index]->Text();
                i = close;
            } else {
                out += c;
            }
        } else {
            out += c;
        }
    }
    return out;
}

std::string EscapeBraces(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        out += c;
        if (c == '{' || c == '}') out += c;
    }
    return out;
}

}  // namespace Pellmont
