/*
 * Turns a story's type and set, or a requirement's item types, into picture paths and label text,
 * with every item icon read through the one row lookup in `ItemTypeIcon`.
 */
#include "game/screens/story_pictures.h"

#include "game/data/item_types.h"
#include "platform/scene/enum_names.h"

namespace Bagwright {

std::string ItemTypeIcon(Constants::ItemType type) { return std::string(Data::ItemTypeRowOf(type).icon); }

std::string RequirementIcon(const Data::ItemRequirement& requirement) {
    const auto& types = requirement.Including();
    // Only the first included type decides the icon. The empty check must come first, since
    // `front()` on an empty list is undefined.
    return ItemTypeIcon(types.empty() ? Constants::ItemType::None : types.front());
}

std::vector<std::string> ItemTypeIcons() {
    std::vector<std::string> icons;
    for (Constants::ItemType type : Data::ItemTypes) icons.push_back(ItemTypeIcon(type));
    return icons;
}

// The reference points into this object, so it must not outlive it. Every set but Glimmerfall gets
// the base pictures.
const std::string& StoryBackgrounds::For(Constants::StoryType type, Constants::Set set) const {
    const bool expansion = set == Constants::Set::Glimmerfall;
    switch (type) {
        case Constants::StoryType::Encounter: return expansion ? EncounterBackgroundGlimmerfall : EncounterBackground;
        case Constants::StoryType::Dungeon: return expansion ? DungeonBackgroundGlimmerfall : DungeonBackground;
        case Constants::StoryType::Quest: break;
    }
    // Reached by Quest and by any value outside the enum.
    return expansion ? QuestBackgroundGlimmerfall : QuestBackground;
}

// Copies of all six pictures `For` can return; one added there belongs here too.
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
