// ItemRequirement: one option of a story. Have asks the player to own enough matching items
// (the primary squire's loot bonus counts); Use also asks the looted card to cover them.
#pragma once

#include <vector>

#include "game/data/constants.h"
#include "game/data/item.h"
#include "platform/scene/ref.h"

namespace Bagwright::Data {

class Player;

class ItemRequirement {
public:
    struct Fields {
        Constants::RequirementType Type = Constants::RequirementType::Use;
        /// Matching items (tiles) needed.
        int Amount = 0;
        /// When not empty, only items of these types match.
        std::vector<Constants::ItemType> Including;
        /// Consulted only while Including is empty: these types do not match.
        std::vector<Constants::ItemType> Excluding;
        /// Particular items that never match, whatever their type.
        std::vector<Platform::Ref<const Item>> ExcludingItems;
    };

    ItemRequirement() = default;
    explicit ItemRequirement(Fields fields) : fields(std::move(fields)) {}

    Constants::RequirementType Type() const { return fields.Type; }
    int Amount() const { return fields.Amount; }
    const std::vector<Constants::ItemType>& Including() const { return fields.Including; }
    const std::vector<Constants::ItemType>& Excluding() const { return fields.Excluding; }
    const std::vector<Platform::Ref<const Item>>& ExcludingItems() const { return fields.ExcludingItems; }

    /// Whether the item counts for this requirement. The placement check of a Use requirement
    /// asks this for every covered item.
    bool Matches(const Item& item) const;
    /// What the player's primary squire adds: its loot bonus when its type would match, and
    /// nothing for Use. Particular excluded items play no part here.
    int GetLootBonus(const Player& player) const;
    /// The loot bonus plus the tiles of every matching inventory item reach Amount.
    bool IsSatisfiedBy(const Player& player) const;

private:
    Fields fields;
};

}  // namespace Bagwright::Data
