// The title screen and the game setup screens: the mode choice, the player count, the decks, the
// squire variant, the summary, and the campaign's quest list and quest details.
#pragma once

#include <string>
#include <vector>

#include "game/scene/scene_builder.h"

namespace Bagwright {

namespace Data {
class Quest;
}

/// The records this area names, resolved once before the scene is built.
struct SetupScreensContent {
    /// The campaign in display order.
    std::vector<const Data::Quest*> quests;
    /// The quest that needs both card sets (locked until the expansion is earned).
    const Data::Quest* combinedHighScoreQuest = nullptr;
};

/// The campaign's quests, in order, and the one that needs both sets.
struct SetupScreensNames {
    std::vector<std::string> quests = {"quest_millbrook_errand", "quest_armoury_muster", "quest_cellar_rot",
                                       "quest_fletchers_race",   "quest_witchs_list",    "quest_cursed_hoard",
                                       "quest_scrappers_pride",  "quest_blunted_blades", "quest_barrow_dash",
                                       "quest_grand_tally"};
    std::string combinedHighScoreQuest = "quest_grand_tally";
};

SetupScreensContent ResolveSetupScreens(SceneRecords& records);
void BuildSetupScreens(SceneBuild& build, const SetupScreensContent& content);

}  // namespace Bagwright
