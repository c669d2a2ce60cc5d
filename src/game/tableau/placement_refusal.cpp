/*
 * Turns the rule that refused a placement into a short message for the player; only an unmet
 * requirement has its wording worked out, from the amount asked and the matches so far.
 */
#include "game/tableau/placement_refusal.h"

#include <algorithm>

#include "game/data/item_requirement.h"
#include "game/data/requirement_words.h"

namespace Bagwright {

namespace {

std::string MissingItems(const Data::ItemRequirement* requirement, int matches) {
    if (!requirement) return "Cover the items asked for";
    // Held to at least 1 so the text cannot ask for zero or fewer: amount 3 with 1 match gives
    // "Cover 2 more", with none "Cover 3".
    const int missing = std::max(requirement->Amount() - matches, 1);
    const std::string words = Data::ItemTypesWords(requirement->Including(), missing != 1);
    return "Cover " + std::to_string(missing) + (matches > 0 ? " more " : " ") + words;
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
    return {};
}

}  // namespace Bagwright
