// Number texts for the widgets, written into a caller's string so a label that changes every
// frame does not allocate: the default text of a number, the "N0" to "N3" formats, and a
// composite format with one argument.
#pragma once

#include <string>
#include <string_view>

namespace Pellmont::UI {

enum class NumberFormat : int { None = 0, Whole = 1, OneDecimal = 2, TwoDecimal = 3, ThreeDecimal = 4 };

/// "N0" to "N3" for the decimal formats, empty for None.
std::string_view ToStringFormat(NumberFormat format);

/// The shortest text that reads back as the same number ("12", "0.5", "-3.25").
void DefaultNumberText(std::string& out, int value);
void DefaultNumberText(std::string& out, float value);
/// `format` "N<digits>" gives the grouped number with that many decimals; anything else, the
/// default text.
void FormattedNumberText(std::string& out, float value, std::string_view format);

/// `format` with `arg` for every "{0}", "{{" and "}}" as single braces; other placeholders are
/// kept as written.
void FormatOneArg(std::string& out, std::string_view format, std::string_view arg);

}  // namespace Pellmont::UI
