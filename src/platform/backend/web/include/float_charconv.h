// The browser build's C++ library lacks std::to_chars and std::from_chars for float; this
// build alone gets them here (included before every file), with the standard's results: the
// shortest digits that read back to the same float, fixed or scientific, whichever is shorter.
#pragma once

#ifdef __cplusplus
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace std {

inline to_chars_result to_chars(char* first, char* last, float value) {
    char digits[32];
    int precision = 1;
    for (; precision < 9; ++precision) {
        std::snprintf(digits, sizeof digits, "%.*e", precision - 1, double(value));
        if (std::strtof(digits, nullptr) == value) break;
    }
    std::snprintf(digits, sizeof digits, "%.*e", precision - 1, double(value));
    const char* e = std::strchr(digits, 'e');
    const int exponent = e ? std::atoi(e + 1) : 0;
    // Fixed notation with the same significant digits, when they fit as written.
    const int decimals = precision - 1 - exponent;
    char fixed[64];
    std::snprintf(fixed, sizeof fixed, "%.*f", decimals > 0 ? decimals : 0, double(value));
    const bool fixedExact = decimals >= 0 || std::strtof(fixed, nullptr) == value;
    // Scientific as the standard writes it: at least two exponent digits.
    char scientific[32];
    std::snprintf(scientific, sizeof scientific, "%.*e", precision - 1, double(value));
    const char* chosen = fixedExact && std::strlen(fixed) <= std::strlen(scientific) ? fixed : scientific;
    const size_t size = std::strlen(chosen);
    if (size_t(last - first) < size) return {last, errc::value_too_large};
    std::memcpy(first, chosen, size);
    return {first + size, errc()};
}

inline from_chars_result from_chars(const char* first, const char* last, float& value) {
    if (first == last || !(*first == '-' || *first == '.' || (*first >= '0' && *first <= '9') || *first == 'i' ||
                           *first == 'I' || *first == 'n' || *first == 'N'))
        return {first, errc::invalid_argument};
    const std::string text(first, last);
    if (text.find_first_of("xX") != std::string::npos) return {first, errc::invalid_argument};
    char* end = nullptr;
    const float read = std::strtof(text.c_str(), &end);
    if (end == text.c_str()) return {first, errc::invalid_argument};
    value = read;
    return {first + (end - text.c_str()), errc()};
}

}  // namespace std
#endif
