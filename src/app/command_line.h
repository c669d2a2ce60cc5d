// What both command lines share: reading a flag's value and whole numbers from text.
#pragma once

#include <charconv>
#include <string>
#include <vector>

namespace App {

/// True when the whole of `text` is a number of type T.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && ptr == end;
}

/// The value after the flag at `i` (moving `i` onto it), or null with an error when the flag is
/// last or followed by another flag.
inline const std::string* FlagValue(const std::vector<std::string>& args, size_t& i, const std::string& flag,
                                    std::vector<std::string>& errors) {
    if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
        errors.push_back(flag + ": expected a value after it");
        return nullptr;
    }
    return &args[++i];
}

}  // namespace App
