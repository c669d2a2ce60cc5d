// Composite formatting: "{0}", "{1}"… replaced by arguments, "{{" and "}}" for literal braces.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Platform {
class Object;
}

namespace Pellmont {

/// One argument of a format, already turned into text.
class FormatArg {
public:
    FormatArg(std::string_view text) : text(text) {}
    FormatArg(const std::string& text) : text(text) {}
    FormatArg(const char* text) : text(text ? text : "") {}
    FormatArg(int value) : text(std::to_string(value)) {}
    FormatArg(long value) : text(std::to_string(value)) {}
    FormatArg(long long value) : text(std::to_string(value)) {}
    FormatArg(unsigned value) : text(std::to_string(value)) {}
    FormatArg(unsigned long value) : text(std::to_string(value)) {}
    FormatArg(float value);
    FormatArg(double value);
    FormatArg(bool value) : text(value ? "True" : "False") {}
    /// An object reads as its name and type, "Spark 0 (Platform.GameObject)".
    FormatArg(const Platform::Object* object);

    const std::string& Text() const { return text; }

private:
    std::string text;
};

using FormatArgs = std::initializer_list<FormatArg>;

/// Substitutes `args` into `format`. A placeholder without an argument, or a stray brace, is
/// kept as it stands rather than failing.
std::string Format(std::string_view format, FormatArgs args);

/// `text` with every brace doubled, so it reads literally when used inside a format.
std::string EscapeBraces(std::string_view text);

}  // namespace Pellmont
