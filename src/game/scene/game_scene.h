// The game scene: one of each manager, the card templates, the tableau camera and the UI's
// input, and the screens, which each screen area's builder makes and wires as the flow expects. The content records the scene names are looked up once,
// before building, so a missing one is an error at start-up rather than a surprise in play.
#pragma once

#include <string>
#include <vector>

#include "game/content/content_set.h"
#include "game/scene/coach_builder.h"
#include "game/scene/end_screens_builder.h"
#include "game/scene/settings_builder.h"
#include "game/scene/setup_screens_builder.h"
#include "game/scene/squire_screens_builder.h"
#include "game/scene/story_screens_builder.h"
#include "game/scene/tableau_screen_builder.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene.h"

namespace Bagwright {

namespace Data {
class Deck;
class Item;
class Squire;
class Quest;
}  // namespace Data
class SharedFloat;

/// The names of the records the scene refers to (content/README.md lists them).
struct GameSceneNames {
    std::string baseDeck = "bagwright_base";
    std::string expansionDeck = "glimmerfall";
    std::string snapDistance = "snap_distance";
    std::string voidRune = "void_rune";
    std::string hideRune = "hide_rune";
    std::string morphRune = "morph_rune";
    std::string zizu = "zizu";
    std::vector<std::string> teamEffort = {"pim_larkspur", "bram_oakhollow", "wren_quickfinger",
                                           "mother_hesk", "tobble_fenwick", "odile_harrow"};
};

/// What the scene is built from, resolved against one content set.
struct GameSceneContent {
    const ContentSet* content = nullptr;
    const Data::Deck* baseDeck = nullptr;
    const Data::Deck* expansionDeck = nullptr;  // may be null: a content set without the expansion
    const SharedFloat* snapDistance = nullptr;
    const Data::Item* voidRune = nullptr;  // optional records
    const Data::Item* hideRune = nullptr;
    const Data::Item* morphRune = nullptr;
    const Data::Squire* zizu = nullptr;
    std::vector<const Data::Squire*> teamEffort;
    // What each screen area names.
    SetupScreensContent setupScreens;
    SquireScreensContent squireScreens;
    StoryScreensContent storyScreens;
    TableauScreenContent tableauScreen;
    EndScreensContent endScreens;
    SettingsContent settings;
    CoachContent coach;
};

/// Looks up every name; `errors` gets one line per record that is missing (for required ones).
GameSceneContent ResolveGameScene(const ContentSet& content, const GameSceneNames& names,
                                  std::vector<std::string>& errors);

/// Every picture the scene asks for as it is built from `content` (in a scratch scene that is
/// then dropped), below the content folder: what the game will draw beside the records' own.
std::vector<std::string> GameScenePictures(const ContentSet& content, const GameSceneNames& names = {});

/// The scene's name in the scene registry.
inline constexpr const char* GameSceneName = "Game";

/// Builds the game scene into `scene` (inside a construction scope, so every reference is
/// wired before the managers initialise).
void BuildGameScene(Platform::Scene& scene, const GameSceneContent& content);

/// Registers the builder under GameSceneName; `content` must outlive the scene.
void RegisterGameScene(Platform::Scene& scene, const GameSceneContent& content);

/// The play scene's name: the game without its screens, for the simulator.
inline constexpr const char* PlaySceneName = "Play";

/// Builds the game without any screen: the managers, the card templates and the tableau's
/// camera. The flow plays on it as on the game scene, and a player acts through the actions
/// alone (the headless player knows both).
void BuildPlayScene(Platform::Scene& scene, const GameSceneContent& content);

/// Registers BuildPlayScene under PlaySceneName; `content` must outlive the scene.
void RegisterPlayScene(Platform::Scene& scene, const GameSceneContent& content);

}  // namespace Bagwright
