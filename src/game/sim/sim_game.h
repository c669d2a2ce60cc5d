// One whole game played headless: a fresh load of the game scene, a HeadlessPlayer added to
// it, frames run until the game is over, and the results read from the managers.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "game/data/constants.h"
#include "game/scene/game_scene.h"
#include "game/sim/headless_player.h"
#include "platform/loop/frame_loop.h"
#include "platform/scene/scene.h"

namespace Bagwright {

namespace Save {
struct SavedGame;
struct ResolvedGame;
}  // namespace Save

struct SimPlayerResult {
    int score = 0;
    /// Asset names; the first is the primary squire.
    std::vector<std::string> squires;
    int cardsPlaced = 0;
    /// The final score by kind of points.
    std::map<Constants::PointType, int> points;
};

struct SimGameResult {
    bool finished = false;
    /// Why the game did not reach GameOver, when it did not.
    std::string unfinished;
    int frames = 0;
    std::vector<SimPlayerResult> players;
    /// One player whose total reached the score manager's win score (quests are won by medals).
    bool soloWon = false;
    bool quest = false;
    Constants::Medal medal = Constants::Medal::None;
    HeadlessPlayerStats bot;
};

struct SimGameSetup {
    HeadlessPlayerSettings player;
    /// The scene played in: the game scene with its screens, or the play scene without.
    std::string sceneName = GameSceneName;
    /// Frames after which a game that has not ended counts as stuck.
    int maxFrames = 20000;
    /// When not zero, every frame lasts at least this long (a game paced like one on a screen).
    std::chrono::milliseconds frameTime{0};
    /// When not zero: every world card's centre is kept within this size around the tableau's
    /// origin instead of the game's own bounds, to measure how the tableau's size plays.
    glm::vec2 cardBounds{0};
    /// Called once the player is in the scene, before the first frame (tests hook in here).
    std::function<void(HeadlessPlayer&)> prepare;
    /// When set, this saved game (resolved against the scene's content) is continued instead of
    /// a new one being set up; a restore that fails leaves the game unfinished, saying why.
    const Save::SavedGame* resume = nullptr;
    const Save::ResolvedGame* resolved = nullptr;
};

/// The decks, squires of each set and Zizu of `content`, as the setup and squire screens offer
/// them; policy, players and the rest keep their defaults.
HeadlessPlayerSettings PlayerSettingsFor(const GameSceneContent& content);

/// Plays one game in `scene`, which must have the setup's scene registered (RegisterGameScene or
/// RegisterPlayScene):
/// loads it afresh, so everything of an earlier game is gone, and runs `loop` until GameOver,
/// a stuck player or `maxFrames`. The random generator is left as the caller seeded it.
SimGameResult PlayGame(Platform::Scene& scene, Platform::FrameLoop& loop,
                       const SimGameSetup& setup);

}  // namespace Bagwright
