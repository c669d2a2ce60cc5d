/*
 * Turns numbers into text inside a string the caller supplies, reusing its storage. The grouped
 * format is tried first and falls back to the plain text, whose digits are built in a stack buffer
 * before being assigned.
 */
#include "framework/presentation/number_text.h"

#include <charconv>
#include <cmath>

#include "platform/text/number_format.h"

namespace Pellmont::UI {

std::string_view ToStringFormat(NumberFormat format) {
    switch (format) {
        case NumberFormat::Whole: return "N0";
        case NumberFormat::OneDecimal: return "N1";
        case NumberFormat::TwoDecimal: return "N2";
        case NumberFormat::ThreeDecimal: return "N3";
        case NumberFormat::None: break;
    }
    return {};
}

void DefaultNumberText(std::string& out, int value) {
    // The conversion's error code is not checked, so the buffer must hold the longest int,
    // "-2147483648" with 11 characters.
    char buffer[16];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out.assign(buffer, end);
}

void DefaultNumberText(std::string& out, float value) {
    if (std::isnan(value)) {
        out.assign("NaN");
        return;
    }
    if (std::isinf(value)) {
        out.assign(value > 0 ? "Infinity" : "-Infinity");
        return;
    }
    char buffer[32];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out.assign(buffer, end);
}

void FormattedNumberText(std::string& out, float value, std::string_view format) {
    // With "N2" the digit gives 2 decimals. NaN and infinities skip the grouping and get their
    // names from the default text.
    if (format.size() == 2 && (format[0] == 'N' || format[0] == 'n') && format[1] >= '0' && format[1] <= '9' &&
        std::isfinite(value)) {
        out.assign(Platform::FormatGrouped(value, format[1] - '0'));
        return;
    }
    DefaultNumberText(out, value);
}

// Neither view may point into `out`, which is cleared first. "{{0}}" yields "{0}": the doubled
// brace is consumed before its second half can open a placeholder.
void FormatOneArg(std::string& out, std::string_view format, std::string_view arg) {
    out.clear();
    for (size_t i = 0; i < format.size(); ++i) {
        const std::string_view rest = format.substr(i);
        if (rest.starts_with("{0}")) {
            out.append(arg);
            i += 2;
        } else if (rest.starts_with("{{") || rest.starts_with("}}")) {
            out.push_back(format[i]);
            i += 1;
        } else {
            out.push_back(format[i]);
        }
    }
}

}  // namespace Pellmont::UI
