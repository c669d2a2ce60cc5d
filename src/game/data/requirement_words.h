// A story's requirement as a player reads it: "Cover 2 weapons or armour", never the names of
// the enumerations. The story screen's options, the table's instruction and its refusals all
// word requirements here.
#pragma once

#include <string>
#include <vector>

#include "game/data/constants.h"

namespace Bagwright::Data {

class ItemRequirement;

/// An item type as a player names it, one or several: "weapon", "weapons", "armour", "magic
/// items", "junk"; "item" or "items" for None.
std::string ItemTypeWords(Constants::ItemType type, bool plural);
/// Several types joined as a player says them: "weapons or armour", "potions, magic items or
/// runes"; "items" for none.
std::string ItemTypesWords(const std::vector<Constants::ItemType>& types, bool plural);
/// The items the requirement counts, for `amount` of them: "weapons or armour", "item", and
/// what it leaves out: "items, not valuables", "weapon, not the Hob Dagger". Excluded types
/// are named only while no type is included, as they are only consulted then.
std::string CountedItemsWords(const ItemRequirement& requirement, int amount);
/// The requirement as an instruction: "Cover 2 weapons or armour", "Have 1 magic item",
/// "Cover 1 item, not junk"; "Nothing needed" when it asks for none.
std::string RequirementWords(const ItemRequirement& requirement);

}  // namespace Bagwright::Data
