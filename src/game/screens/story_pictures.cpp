/*
 * Chooses the pictures and labels of a story from its item type, story type and set. The For
 * methods return references to the struct's own strings, so a result must not outlive the struct,
 * while the All lists hold copies. Each switch leaves its fallback to the return after it.
 */
#include "game/screens/story_pictures.h"

#include "platform/scene/enum_names.h"

namespace Bagwright {

using Constants::ItemType;

const std::string& ItemTypeIcons::For(ItemType type) const {
    switch (type) {
        case ItemType::Weapon: return weapon;
        case ItemType::Armour: return armor;
        case ItemType::Magic: return magic;
        case ItemType::Valuable: return valuable;
        case ItemType::Potion: return potion;
        case ItemType::Rune: return rune;
        // A junk option shows the junk icon: leaving the previous story's icon would name the
        // wrong type.
        case ItemType::Junk: return junk;
        case ItemType::None: break;
    }
    // Reached for None and for a value outside the enum.
    return anyType;
}

const std::string& ItemTypeIcons::For(const Data::ItemRequirement& requirement) const {
    // Only the first included type counts: Weapon then Magic shows the weapon icon. The empty test
    // must come first, as front() on an empty list is undefined.
    return requirement.Including().empty() ? anyType : For(requirement.Including().front());
}

std::vector<std::string> ItemTypeIcons::All() const {
    // Listed by hand, so a new icon field has to be added here as well.
    return {armor, weapon, magic, valuable, potion, rune, junk, anyType};
}

const std::string& StoryBackgrounds::For(Constants::StoryType type, Constants::Set set) const {
    // Every set other than Glimmerfall uses the base pictures.
    const bool expansion = set == Constants::Set::Glimmerfall;
    switch (type) {
        case Constants::StoryType::Encounter: return expansion ? EncounterBackgroundGlimmerfall : EncounterBackground;
        case Constants::StoryType::Dungeon: return expansion ? DungeonBackgroundGlimmerfall : DungeonBackground;
        case Constants::StoryType::Quest: break;
    }
    return expansion ? QuestBackgroundGlimmerfall : QuestBackground;
}

std::vector<std::string> StoryBackgrounds::All() const {
    return {QuestBackground, EncounterBackground, DungeonBackground, QuestBackgroundGlimmerfall,
            EncounterBackgroundGlimmerfall, DungeonBackgroundGlimmerfall};
}

std::string StoryTypeName(Constants::StoryType type) {
    switch (type) {
        case Constants::StoryType::Encounter: return "Encounter";
        case Constants::StoryType::Dungeon: return "Dungeon";
        case Constants::StoryType::Quest: break;
    }
    return "Quest";
}

std::string RequirementLabel(const Data::ItemRequirement& requirement) {
    return Platform::EnumName(requirement.Type()) + ": " + std::to_string(requirement.Amount());
}

}  // namespace Bagwright
