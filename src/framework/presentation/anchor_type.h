// AnchorType: the sixteen standard anchor presets of a UI rectangle, by row (top, middle,
// bottom, stretched) and column (left, centre, right, stretched).
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/scene/enum_names.h"

namespace Pellmont::Utility::Extensions {

// Values run row by row, four to a row, so value / 4 is the row and value % 4 the column:
// MiddleRight = 6 gives row 1, column 2. Inserting or reordering entries would break that pattern.
enum class AnchorType : int32_t {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    TopStretch = 3,
    MiddleLeft = 4,
    MiddleCenter = 5,
    MiddleRight = 6,
    MiddleStretch = 7,
    BottomLeft = 8,
    BottomCenter = 9,
    BottomRight = 10,
    BottomStretch = 11,
    // In this last row the first word is the vertical stretch and the second the column, whereas
    // in TopStretch the stretch is horizontal.
    StretchLeft = 12,
    StretchCenter = 13,
    StretchRight = 14,
    Stretch = 15,
};

}  // namespace Pellmont::Utility::Extensions

// The specialisation sits outside the enum's namespace because the template belongs to Platform,
// and it must be declared before any use that would instantiate it for this enum.
template <>
struct Platform::EnumTable<Pellmont::Utility::Extensions::AnchorType> {
    using E = Pellmont::Utility::Extensions::AnchorType;
    // The list is written by hand, so a new enumerator needs its own entry here.
    static constexpr std::pair<E, std::string_view> entries[] = {
        {E::TopLeft, "TopLeft"},           {E::TopCenter, "TopCenter"},         {E::TopRight, "TopRight"},
        {E::TopStretch, "TopStretch"},     {E::MiddleLeft, "MiddleLeft"},       {E::MiddleCenter, "MiddleCenter"},
        {E::MiddleRight, "MiddleRight"},   {E::MiddleStretch, "MiddleStretch"}, {E::BottomLeft, "BottomLeft"},
        {E::BottomCenter, "BottomCenter"}, {E::BottomRight, "BottomRight"},     {E::BottomStretch, "BottomStretch"},
        {E::StretchLeft, "StretchLeft"},   {E::StretchCenter, "StretchCenter"}, {E::StretchRight, "StretchRight"},
        {E::Stretch, "Stretch"},
    };
};
