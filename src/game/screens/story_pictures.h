// The pictures a story is drawn with: the icon of a requirement's item type and the background
// of a story's type and set. The story screen and the flipping card share them.
#pragma once

#include <string>
#include <vector>

#include "game/data/constants.h"
#include "game/data/item_requirement.h"
#include "game/data/story.h"

namespace Bagwright {

struct ItemTypeIcons {
    std::string armor = "art/icons/type_armour.svg";
    std::string weapon = "art/icons/type_weapon.svg";
    std::string magic = "art/icons/type_magic.svg";
    std::string valuable = "art/icons/type_valuable.svg";
    std::string potion = "art/icons/type_potion.svg";
    std::string rune = "art/icons/type_rune.svg";
    std::string junk = "art/icons/type_junk.svg";
    std::string anyType = "art/story/type_any.svg";

    /// The icon of the requirement's first included type; any type when it names none.
    const std::string& For(const Data::ItemRequirement& requirement) const;
    const std::string& For(Constants::ItemType type) const;
    std::vector<std::string> All() const;
};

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
