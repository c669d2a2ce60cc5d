// Names and texts as they appear inside a message: quoted, with every byte that could split a
// line, reorder it or hide in it (controls, direction marks, broken UTF-8) written as an escape.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Platform {

/// Length of the well-formed UTF-8 sequence starting at `i`, or 0. Overlong forms, surrogates
/// and code points past U+10FFFF are refused, as JSON writers refuse them.
size_t Utf8SequenceLength(std::string_view s, size_t i);
bool IsUtf8(std::string_view s);

/// True when the text holds a control character or a direction mark: bytes that change how a
/// message line reads rather than what it says.
bool HasControlOrDirectionMark(std::string_view text);

/// `text` between double quotes, escaped; cut after about `maxShown` bytes with "...".
std::string QuoteForMessage(std::string_view text, size_t maxShown = 80);

/// The escaped text without quotes or cutting, for names already set apart in a message.
std::string EscapeForMessage(std::string_view text);

}  // namespace Platform
