// A game on the shipped content with a deck laid in a known order, set up the way the setup
// and squire screens would leave it, so the story screens can be played by the robot's finger.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/data/board.h"
#include "game/data/game_state.h"
#include "game/flow/game_manager.h"
#include "game/scene/game_scene_fixture.h"
#include "game/screens/ui_lerping_flipping_card.h"
#include "game/tableau/card.h"

namespace StoryTest {

inline constexpr const char* StoryScreen = "UI/StoryScreen";
inline constexpr const char* Option1 = "UI/StoryScreen/Option1/Button";
inline constexpr const char* Option2 = "UI/StoryScreen/Option2/Button";
inline constexpr const char* StoryLeft = "UI/StoryScreen/LeftPile";
inline constexpr const char* StoryRight = "UI/StoryScreen/RightPile";
inline constexpr const char* Pass = "UI/StoryScreen/PassButton";
inline constexpr const char* DrawLeft = "UI/DrawNextStoryScreen/LeftPile";
inline constexpr const char* DrawRight = "UI/DrawNextStoryScreen/RightPile";
inline constexpr const char* EndTurn = "UI/DrawNextStoryScreen/EndTurnButton";
inline constexpr const char* FlippingCard = "UI/DrawNextStoryScreen/FlippingCard";
inline constexpr const char* StartTurn = "UI/StartTurnScreen/StartTurnButton";

struct Game {
    int players = 1;
    /// A campaign quest instead of an ordinary game (one player).
    std::string quest;
    /// One primary squire per player.
    std::vector<std::string> squires{"tobble_fenwick"};
    /// Bottom first; the last is on top.
    std::vector<std::string> left;
    std::vector<std::string> right;
    /// Top first: two starting cards per player, then the stories.
    std::vector<std::string> deck;
    /// When set, the first story, right after the starting cards.
    const Bagwright::Data::Card* firstStory = nullptr;
    /// Looks at each hand-over of the setup round before its button is tapped.
    std::function<void()> atHandOver;
};

class StoryFixture : public SceneTest::GameSceneFixture {
protected:
    /// Builds the board from the wizard, lays the deck and piles as given, and plays the setup
    /// round: each player's squire and starting cards through the managers (their screens are
    /// another area's), the hand-overs by taps. Ends on the first story.
    void Start(const Game& game);

    Bagwright::GameManager& Flow() { return *Bagwright::GameManager::Instance(); }
    Bagwright::GameState State() { return Flow().State(); }
    Bagwright::Data::Board& Board();
    const Bagwright::Data::Card& CardNamed(const std::string& name);
    int DeckCount();
    int PileSize(int pile);
    /// The name of the pile's top card; empty for an empty pile.
    std::string PileTop(int pile);
    std::string StoryName();
    int ActivePlayer();
    Bagwright::Card* Selected();
    /// The tableau screen's confirm and End Turn, through the managers until its panel lands.
    void ConfirmPlacement();
    /// Taps the hand-over's button when it is shown.
    void TapStartTurn();

    Bagwright::UILerpingFlippingCard& Flipper();
    float FrontScale();
    float BackScale();
    /// Runs frames until the card stands still at its target, its turn-over done.
    void WaitForCardToSettle();
    Platform::GameObject& Object(const char* path);
};

}  // namespace StoryTest
