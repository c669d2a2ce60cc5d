/*
 * Turns the rule that refused a placement into a short sentence for the player. Four rules have
 * fixed wording; an unmet requirement goes to MissingItems, which works out the shortfall and
 * joins the names TypeWord gives for the accepted types.
 */
#include "game/tableau/placement_refusal.h"

#include "game/data/item_requirement.h"

namespace Bagwright {

namespace {

// Armour and junk read the same for one or many, so `plural` does not affect them.
std::string TypeWord(Constants::ItemType type, bool plural) {
    using T = Constants::ItemType;
    switch (type) {
        case T::Weapon: return plural ? "weapons" : "weapon";
        case T::Armour: return "armour";
        case T::Magic: return plural ? "magic items" : "magic item";
        case T::Valuable: return plural ? "valuables" : "valuable";
        case T::Junk: return "junk";
        case T::Potion: return plural ? "potions" : "potion";
        case T::Rune: return plural ? "runes" : "rune";
        case T::None: break;
    }
    return plural ? "items" : "item";
}

std::string MissingItems(const Data::ItemRequirement* requirement, int matches) {
    if (!requirement) return "Cover the items asked for";
    const int missing = requirement->Amount() - matches;
    const bool plural = missing != 1;
    std::string words;
    const auto& types = requirement->Including();
    for (size_t i = 0; i < types.size(); ++i) {
        // The last type is joined with "or", the earlier ones with commas: three types read
        // "weapons, potions or runes".
        if (i > 0) words += i + 1 == types.size() ? " or " : ", ";
        words += TypeWord(types[i], plural);
    }
    if (words.empty()) words = plural ? "items" : "item";
    // An amount of 3 weapons with 1 match gives "Cover 2 more weapons"; with no match it gives
    // "Cover 3 weapons".
    return "Cover " + std::to_string(missing > 0 ? missing : 1) + (matches > 0 ? " more " : " ") + words;
}

}  // namespace

std::string PlacementRefusal(PlacementRule rule, const Data::ItemRequirement* requirement, int matches) {
    switch (rule) {
        case PlacementRule::None: return {};
        case PlacementRule::OverlappingCard: return "Must rest on your cards";
        case PlacementRule::OneItemInBag: return "An item must lie on your cards";
        case PlacementRule::AllItemsCovered: return "Would half-cover an item";
        case PlacementRule::AtLeastOneItemCovered: return "Must cover an item of your first card";
        case PlacementRule::MatchesRequirement: return MissingItems(requirement, matches);
    }
    // Reached only by a value outside the enum, since each named rule returns above.
    return {};
}

}  // namespace Bagwright
