// The pictures a story is drawn with: the icon of a requirement's item type and the background
// of a story's type and set. The story screen and the flipping card share them.
#pragma once

#include <string>
#include <vector>

#include "game/data/constants.h"
#include "game/data/item_requirement.h"
#include "game/data/story.h"

namespace Bagwright {

/// The icon of an item type; None's is the icon of any type.
std::string ItemTypeIcon(Constants::ItemType type);
/// The icon of the requirement's first included type; any type when it names none.
std::string RequirementIcon(const Data::ItemRequirement& requirement);
/// Every icon a requirement may show.
std::vector<std::string> ItemTypeIcons();

struct StoryBackgrounds {
    std::string QuestBackground = "art/cards/story_quest.svg";
    std::string EncounterBackground = "art/cards/story_encounter.svg";
    std::string DungeonBackground = "art/cards/story_dungeon.svg";
    std::string QuestBackgroundGlimmerfall = "art/story/story_quest_glimmerfall.svg";
    std::string EncounterBackgroundGlimmerfall = "art/story/story_encounter_glimmerfall.svg";
    std::string DungeonBackgroundGlimmerfall = "art/story/story_dungeon_glimmerfall.svg";

    const std::string& For(Constants::StoryType type, Constants::Set set) const;
    std::vector<std::string> All() const;
};

/// "Quest", "Encounter" or "Dungeon".
std::string StoryTypeName(Constants::StoryType type);
/// The option label: "Use: 2", "Have: 3".
std::string RequirementLabel(const Data::ItemRequirement& requirement);

}  // namespace Bagwright
