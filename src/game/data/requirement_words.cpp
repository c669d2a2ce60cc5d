/*
 * Builds requirement phrases from the inside out: the item-type table gives one word, several
 * words are joined into a list, exclusions are appended, and a verb and the number go in front.
 * The functions keep no state, and the amount alone decides between singular and plural for the
 * included types.
 */
#include "game/data/requirement_words.h"

#include "game/data/item.h"
#include "game/data/item_requirement.h"
#include "game/data/item_types.h"

namespace Bagwright::Data {

std::string ItemTypeWords(Constants::ItemType type, bool plural) {
    const ItemTypeRow row = ItemTypeRowOf(type);
    return std::string(plural ? row.plural : row.word);
}

std::string ItemTypesWords(const std::vector<Constants::ItemType>& types, bool plural) {
    if (types.empty()) return ItemTypeWords(Constants::ItemType::None, plural);
    std::string words;
    for (size_t i = 0; i < types.size(); ++i) {
        if (i > 0) words += i + 1 == types.size() ? " or " : ", ";
        words += ItemTypeWords(types[i], plural);
    }
    return words;
}

std::string CountedItemsWords(const ItemRequirement& requirement, int amount) {
    const bool plural = amount != 1;
    std::string words = ItemTypesWords(requirement.Including(), plural);
    std::vector<std::string> left;
    if (requirement.Including().empty()) {
        // Excluded types are plural whatever the amount: 1 item, not weapons.
        for (Constants::ItemType type : requirement.Excluding()) left.push_back(ItemTypeWords(type, true));
    }
    for (const auto& item : requirement.ExcludingItems()) {
        if (const Item* i = item.Get()) left.push_back("the " + i->DisplayName());
    }
    // For junk and the Hob Dagger after "items" this gives "items, not junk or the Hob Dagger"; a
    // third entry would put a comma between the first two.
    for (size_t i = 0; i < left.size(); ++i) words += (i == 0 ? ", not " : i + 1 == left.size() ? " or " : ", ") + left[i];
    return words;
}

std::string RequirementWords(const ItemRequirement& requirement) {
    if (requirement.Amount() <= 0) return "Nothing needed";
    const char* verb = requirement.Type() == Constants::RequirementType::Use ? "Cover " : "Have ";
    return verb + std::to_string(requirement.Amount()) + " " + CountedItemsWords(requirement, requirement.Amount());
}

}  // namespace Bagwright::Data
