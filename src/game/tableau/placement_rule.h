// The placement rules by name, so a refused placement can say which rule refused it.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/scene/enum_names.h"

namespace Bagwright {

enum class PlacementRule : int32_t {
    /// Nothing refused: the placement is legal.
    None = 0,
    /// The card overlaps no card of the tableau.
    OverlappingCard = 1,
    /// No non-junk item of the card rests on the tableau, and no visible item of a card above
    /// lies wholly over it.
    OneItemInBag = 2,
    /// It hides part of an item, or an item that may not be covered, or one of its own items is
    /// left partly hidden.
    AllItemsCovered = 3,
    /// A starting card that neither lies partly under the first nor hides one of its items.
    AtLeastOneItemCovered = 4,
    /// It covers fewer matching items than the active Use requirement asks.
    MatchesRequirement = 5,
};

}  // namespace Bagwright

template <>
struct Platform::EnumTable<Bagwright::PlacementRule> {
    using E = Bagwright::PlacementRule;
    static constexpr std::pair<E, std::string_view> entries[] = {
        {E::None, "None"},
        {E::OverlappingCard, "OverlappingCard"},
        {E::OneItemInBag, "OneItemInBag"},
        {E::AllItemsCovered, "AllItemsCovered"},
        {E::AtLeastOneItemCovered, "AtLeastOneItemCovered"},
        {E::MatchesRequirement, "MatchesRequirement"},
    };
};
