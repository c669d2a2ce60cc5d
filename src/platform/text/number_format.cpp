/*
 * Turns doubles into display text by rounding first and printing afterwards, so the sign follows
 * the rounded value and a tiny negative number shows as plain zero.
 */
#include "platform/text/number_format.h"

#include <cmath>
#include <cstdio>

namespace Platform {

std::string FormatSigned(double value) {
    double rounded = std::round(value);  // half away from zero
    if (rounded == 0 || std::isnan(rounded)) return "0";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%s%.0f", rounded > 0 ? "+" : "-", std::fabs(rounded));
    return buffer;
}

std::string FormatGrouped(double value, int decimals) {
    if (decimals < 0) decimals = 0;
    if (decimals > 9) decimals = 9;
    double scale = std::pow(10.0, decimals);
    double rounded = std::round(std::fabs(value) * scale) / scale;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, rounded);
    std::string digits = buffer;
    size_t point = digits.find('.');
    std::string whole = digits.substr(0, point);
    std::string grouped;
    for (size_t i = 0; i < whole.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: 1234567 has seven digits,
        // so commas precede indexes 1 and 4, giving 1,234,567.
        if (i > 0 && (whole.size() - i) % 3 == 0) grouped += ',';
        grouped += whole[i];
    }
    // With two decimals, -0.004 rounds to zero and prints as 0.00 without a minus.
    bool negative = value < 0 && rounded != 0;
    return (negative ? "-" : "") + grouped + (point == std::string::npos ? "" : digits.substr(point));
}

}  // namespace Platform
