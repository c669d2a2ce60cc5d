// LootBonus: a squire's extra items of one type, counted where requirements and the inventory
// display ask for them.
#pragma once

#include "game/data/constants.h"

namespace Bagwright::Data {

class LootBonus {
public:
    LootBonus() = default;
    LootBonus(Constants::ItemType type, int bonus) : type(type), bonus(bonus) {}

    Constants::ItemType Type() const { return type; }
    int Bonus() const { return bonus; }

private:
    Constants::ItemType type = Constants::ItemType::None;
    int bonus = 0;
};

}  // namespace Bagwright::Data
