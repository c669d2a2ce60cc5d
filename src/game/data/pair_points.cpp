/*
 * Prices a pair of neighbours by adding a squire's bonus to a point for the pair's own likeness,
 * with zero as the floor.
 */
#include "game/data/pair_points.h"

#include "game/data/squire.h"

namespace Bagwright::Data {

namespace {

int SquireBonus(const Player& player, const Item& a, const Item& b) {
    for (const auto& squire : player.Squires) {
        if (!squire) continue;
        for (const AdjacentItemBonus& bonus : squire->AdjacentBonuses()) {
            if (bonus.Matches(a, b)) return bonus.Bonus();
        }
    }
    return 0;
}

}  // namespace

int PairPoints(const Player& player, const Item& a, const Item& b) {
    using Constants::ItemType;
    int points = SquireBonus(player, a, b);
    if (&a == &b && a.Type() != ItemType::Junk) {
        points += 1;
    } else if (a.Type() == ItemType::Rune && b.Type() == ItemType::Rune) {
        // Reached only for two different runes, so a pair of the same rune earns one point, not
        // two.
        points += 1;
    }
    return points >= 1 ? points : 0;
}

}  // namespace Bagwright::Data
