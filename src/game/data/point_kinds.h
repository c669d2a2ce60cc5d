// The kinds of points, one row each: the name the log and the simulator's report use, the label
// the scoring screen shows, the colour of its floating labels, and where the kind stands in the
// reveal (and its grid of totals) and in the report. A new kind is a value of
// Constants::PointType and a row in FindPointKindRow: its switch has no default, so the compiler
// names the row that is missing.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

#include "game/data/constants.h"
#include "game/data/enum_rows.h"
#include "platform/render/color.h"
#include "platform/scene/enum_names.h"

namespace Bagwright::Data {

struct PointKindRow {
    /// The enumeration's name.
    std::string_view name;
    /// "Adjacent items: +4".
    std::string_view label;
    Platform::Color colour;
    /// Place in the scoring reveal and its grid of totals, from 0.
    int reveal = 0;
    /// Place in the simulator's report of mean points, from 0.
    int report = 0;
    /// Revealed only in a quest.
    bool questOnly = false;
};

/// The row of `type`; none for a value that is no kind.
constexpr std::optional<PointKindRow> FindPointKindRow(Constants::PointType type) {
    using P = Constants::PointType;
    using Platform::Color;
    // The colours are the palette's good, bad text, ink and indigo.
    switch (type) {
        case P::Adjacent: return PointKindRow{"Adjacent", "Adjacent items", Color::FromBytes(0x00, 0x6b, 0x50), 0, 1};
        case P::Junk: return PointKindRow{"Junk", "Junk", Color::FromBytes(0xa3, 0x41, 0x0a), 2, 2};
        case P::Item: return PointKindRow{"Item", "Items", Color::FromBytes(0x2b, 0x24, 0x20), 1, 0};
        case P::Quest: return PointKindRow{"Quest", "Quest", Color::FromBytes(0x34, 0x34, 0x6e), 3, 3, true};
    }
    return std::nullopt;
}

using PointKindTable = EnumRows<Constants::PointType, 0, FindPointKindRow>;

/// Every kind, in value order.
inline constexpr auto PointKinds = PointKindTable::Values;
/// The kinds in the order the scoring screen reveals them and lays out their totals.
inline constexpr auto RevealOrder = PointKindTable::InOrder<&PointKindRow::reveal>();
/// The kinds in the order the simulator reports them.
inline constexpr auto ReportOrder = PointKindTable::InOrder<&PointKindRow::report>();
static_assert(PointKindTable::EachPlaceOnce<&PointKindRow::reveal>() &&
                  PointKindTable::EachPlaceOnce<&PointKindRow::report>(),
              "each kind of points needs a place of its own in the reveal and in the report");
static_assert(RevealOrder.size() == PointKinds.size() && ReportOrder.size() == PointKinds.size());

/// The row of `type`; that of Item for a value that is no kind.
constexpr PointKindRow PointKindRowOf(Constants::PointType type) {
    return FindPointKindRow(type).value_or(*FindPointKindRow(Constants::PointType::Item));
}

}  // namespace Bagwright::Data

namespace Platform {

template <>
struct EnumTable<Bagwright::Constants::PointType> {
    using E = Bagwright::Constants::PointType;
    static constexpr auto entries = Bagwright::Data::PointKindTable::Names();
};

}  // namespace Platform
