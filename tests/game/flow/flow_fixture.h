// A game scene built from the test content, and a player who passes every story: enough to walk
// the flow through whole games without any placement skill.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/content/content_set.h"
#include "game/flow/achievement_manager.h"
#include "game/flow/game_manager.h"
#include "game/scene/game_scene.h"
#include "platform/loop/frame_loop.h"
#include "platform/scene/scene.h"

namespace FlowTest {

class FlowFixture {
public:
    FlowFixture();
    ~FlowFixture();

    Platform::Scene& Scene() { return *scene; }
    Bagwright::GameManager& Game() { return *Bagwright::GameManager::Instance(); }
    const Bagwright::ContentSet& Content() { return *content; }
    void Step(int frames = 1);

    /// Sets up an ordinary game (or a quest game) as the setup screens would, and starts it.
    void StartOrdinaryGame(int players, bool bothDecks = false);
    void StartQuest(const std::string& quest);
    /// The active player picks `squires` squires, then the starting cards are dealt.
    void ChooseSquires(int count = 1);
    /// Lays the dealt starting cards, each on top of the one before, and ends the turn.
    void PlaceStartingCards();
    /// Whatever the current state asks, the passing player's answer; one step of play.
    void Answer();
    /// Answers until `state` is reached (or the game is over); false if it never comes.
    bool PlayUntil(Bagwright::GameState state, int maxSteps = 400);

    /// Swaps the scene's achievement manager for one with other authored values.
    Bagwright::AchievementManager& ReplaceAchievements(
        const std::function<void(Bagwright::AchievementManager&)>& configure);

    /// Names of the screens shown, in order, since the last call.
    std::vector<std::string> ShownScreens();
    std::string CurrentScreen();

private:
    std::unique_ptr<Bagwright::ContentSet> content;
    Bagwright::GameSceneContent sceneContent;
    std::unique_ptr<Platform::Scene> scene;
    std::unique_ptr<Platform::FrameLoop> loop;
    size_t historySeen = 0;
};

}  // namespace FlowTest
