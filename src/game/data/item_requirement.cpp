// Which items count for a requirement, and whether a player meets it.
#include "game/data/item_requirement.h"

#include <algorithm>

#include "game/data/player.h"
#include "game/data/squire.h"

namespace Bagwright::Data {
namespace {

bool Contains(const std::vector<Constants::ItemType>& types, Constants::ItemType type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

}  // namespace

// The tests run in order of precedence: a particular excluded record fails first, even if its type
// is included; then a non-empty Including decides alone, and only without it is Excluding read.
// With all three lists empty, every item matches.
bool ItemRequirement::Matches(const Item& item) const {
    for (const auto& excluded : fields.ExcludingItems) {
        if (excluded.Get() == &item) return false;
    }
    if (!fields.Including.empty()) return Contains(fields.Including, item.Type());
    if (!fields.Excluding.empty()) return !Contains(fields.Excluding, item.Type());
    return true;
}

int ItemRequirement::GetLootBonus(const Player& player) const {
    if (fields.Type == Constants::RequirementType::Use) return 0;
    const Squire* primary = player.PrimarySquire();
    if (!primary) return 0;
    const LootBonus& bonus = primary->LootBonus();
    if (Contains(fields.Including, bonus.Type())) return bonus.Bonus();
    // The check for an empty Including matters: without it, a bonus type missing from a non-empty
    // Including would still count here.
    if (fields.Including.empty() && !Contains(fields.Excluding, bonus.Type())) return bonus.Bonus();
    return 0;
}

// With Amount 3, a Have requirement is met by a squire bonus of 1 and one matching item of two
// tiles: 1 + 2 = 3.
bool ItemRequirement::IsSatisfiedBy(const Player& player) const {
    int total = GetLootBonus(player);
    for (const auto& entry : player.Items()) {
        const IInventoryItem* item = entry.Get();
        if (item && Matches(item->Data())) total += item->Data().TileCount();
    }
    return total >= fields.Amount;
}

}  // namespace Bagwright::Data
