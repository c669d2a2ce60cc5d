// The number formats the game shows: signed ("+#;-#;0") and grouped with decimals ("N0".."N3").
#pragma once

#include <string>

namespace Platform {

/// "+#;-#;0": a plus sign for positive values, a minus for negative, "0" for zero. Non-integers
/// are rounded half away from zero first.
std::string FormatSigned(double value);

/// "N<decimals>": thousands separated by ',', `decimals` digits after '.', rounded half away
/// from zero.
std::string FormatGrouped(double value, int decimals);

}  // namespace Platform
