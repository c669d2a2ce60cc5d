// The item types, one row each: the name content and saves use, how a player words the type, its
// icon, the glow a scored item of the type takes and its slot on the inventory bar. A new type is
// a value of Constants::ItemType and a row in FindItemTypeRow: its switch has no default, so the
// compiler names the row that is missing.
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

struct ItemTypeRow {
    /// The enumeration's name, as content and saved games write the type.
    std::string_view name;
    std::string_view word;
    std::string_view plural;
    /// Content path of the type's icon (for None: the icon of "any type").
    std::string_view icon;
    /// The halo behind a scored item of the type; none for a type that takes none.
    std::optional<Platform::Color> glow;
    /// The type's place on the inventory bar, from the left; none when the bar does not count it.
    std::optional<int> inventorySlot;
    /// Dealt only by the expansion set: its inventory slot shows only in games that deal it (at
    /// the bar's right, so a hidden slot leaves no gap between the others).
    bool expansion = false;
};

/// The row of `type`; none for a value that is no type.
constexpr std::optional<ItemTypeRow> FindItemTypeRow(Constants::ItemType type) {
    using T = Constants::ItemType;
    using Platform::Color;
    switch (type) {
        case T::None: return ItemTypeRow{"None", "item", "items", "art/story/type_any.svg", {}, {}};
        case T::Weapon:
            return ItemTypeRow{"Weapon", "weapon", "weapons", "art/icons/type_weapon.svg",
                               Color::FromBytes(0xd1, 0x49, 0x5b), 0};
        case T::Armour:
            return ItemTypeRow{"Armour", "armour", "armour", "art/icons/type_armour.svg",
                               Color::FromBytes(0x8d, 0x99, 0xa6), 4};
        case T::Magic:
            return ItemTypeRow{"Magic", "magic item", "magic items", "art/icons/type_magic.svg",
                               Color::FromBytes(0x9b, 0x6a, 0xd6), 3};
        // The palette's gold.
        case T::Valuable:
            return ItemTypeRow{"Valuable", "valuable", "valuables", "art/icons/type_valuable.svg",
                               Color::FromBytes(0xf2, 0xc1, 0x4e), 1};
        case T::Junk: return ItemTypeRow{"Junk", "junk", "junk", "art/icons/type_junk.svg", {}, {}};
        case T::Potion:
            return ItemTypeRow{"Potion", "potion", "potions", "art/icons/type_potion.svg",
                               Color::FromBytes(0x3f, 0xb8, 0x7a), 2};
        // The palette's ice.
        case T::Rune:
            return ItemTypeRow{"Rune", "rune", "runes", "art/icons/type_rune.svg", Color::FromBytes(0xbf, 0xe9, 0xf5),
                               5, true};
    }
    return std::nullopt;
}

using ItemTypeTable = EnumRows<Constants::ItemType, static_cast<int>(Constants::ItemType::None), FindItemTypeRow>;

/// Every type, None first, in value order.
inline constexpr auto ItemTypes = ItemTypeTable::Values;
/// The types the inventory bar counts, from its left.
inline constexpr auto InventoryItemTypes = ItemTypeTable::InOrder<&ItemTypeRow::inventorySlot>();
static_assert(ItemTypeTable::EachPlaceOnce<&ItemTypeRow::inventorySlot>(),
              "each inventory slot holds one type, the slots following one another from 0");

/// The row of `type`; None's for a value that is no type.
constexpr ItemTypeRow ItemTypeRowOf(Constants::ItemType type) {
    return FindItemTypeRow(type).value_or(*FindItemTypeRow(Constants::ItemType::None));
}

}  // namespace Bagwright::Data

namespace Platform {

template <>
struct EnumTable<Bagwright::Constants::ItemType> {
    using E = Bagwright::Constants::ItemType;
    static constexpr auto entries = Bagwright::Data::ItemTypeTable::Names();
};

}  // namespace Platform
