// Two players reach the story by the setup screens' taps, as a person would, and each plays the
// story part of a turn by taps: an option met takes loot, none met passes, the card covers a
// pile and the turn is handed over; the piles, the deck and the active player after each.
#include <string>

#include <gtest/gtest.h>

#include "game/data/player.h"
#include "game/data/squire.h"
#include "game/flow/board_manager.h"
#include "game/flow/turn_manager.h"
#include "game/scene/setup_walk.h"
#include "game/screens/story_fixture.h"

namespace {

using Bagwright::GameState;
using namespace StoryTest;

class StoryTurnsWalk : public StoryFixture {
protected:
    // The squire carousel by taps; the starting cards through the managers until the tableau's
    // placement panel lands; then the hand-over's button.
    void SetUpPlayer(int players) {
        ASSERT_TRUE(robot.WaitForState(GameState::SquireSelect));
        recruited.push_back(SceneTest::RecruitShownSquire(robot));
        ASSERT_TRUE(robot.WaitForState(GameState::CardPlacement));
        Bagwright::Card* first = Selected();
        ASSERT_NE(first, nullptr);
        first->LockPlacement();
        Bagwright::Card* second = Selected();
        ASSERT_NE(second, first);
        second->GetTransform().SetPosition(first->GetTransform().Position());
        Flow().SetState(GameState::NextPlayer);
        if (players > 1) TapStartTurn();
    }

    // One story by taps: the first option that opens a pile and the first pile open (the left
    // where it can), else a pass and the right pile.
    void PlayStory(int player) {
        ASSERT_EQ(State(), GameState::Story);
        ASSERT_EQ(ActivePlayer(), player);
        const std::string story = StoryName();
        const int deck = DeckCount();
        const int left = PileSize(0);
        const int right = PileSize(1);
        const char* met = robot.IsInteractable(Option1) ? Option1 : robot.IsInteractable(Option2) ? Option2 : nullptr;
        int covered = 1;
        if (met) {
            robot.Tap(met);
            const int taken = robot.IsInteractable(StoryLeft) ? 0 : 1;
            robot.Tap(taken == 0 ? StoryLeft : StoryRight);
            ASSERT_EQ(State(), GameState::CardPlacement);
            EXPECT_EQ(PileSize(taken), (taken == 0 ? left : right) - 1);
            ConfirmPlacement();
            covered = PileSize(taken) == 0 ? taken : 1 - taken;
        } else {
            robot.Tap(Pass);
        }
        ASSERT_EQ(State(), GameState::DrawNextStory);
        if (robot.IsInteractable(DrawRight)) robot.Tap(covered == 0 ? DrawLeft : DrawRight);
        robot.Tap(EndTurn);
        EXPECT_EQ(PileTop(covered), story);
        EXPECT_EQ(DeckCount(), deck - 1);
        EXPECT_EQ(PileSize(0) + PileSize(1), left + right + (met ? 0 : 1));
    }

    std::vector<const Bagwright::Data::Squire*> recruited;
};

TEST_F(StoryTurnsWalk, TwoPlayersMeetTheirStoriesAfterTheSetupScreensAndHandOverInTurn) {
    SceneTest::WalkToSummary(robot, {2, SceneTest::Decks::Base, false});
    SceneTest::StartFromSummary(robot, 2);
    SetUpPlayer(2);
    SetUpPlayer(2);
    ASSERT_EQ(recruited.size(), 2u);
    for (int round = 0; round < 2; ++round) {
        for (int player : {0, 1}) {
            PlayStory(player);
            ASSERT_EQ(State(), GameState::NextPlayer);
            const int next = 1 - player;
            EXPECT_EQ(ActivePlayer(), next);
            EXPECT_EQ(robot.LabelText("UI/StartTurnScreen/PlayerText"), "Player " + std::to_string(next + 1));
            ASSERT_NE(recruited[static_cast<size_t>(next)], nullptr);
            EXPECT_EQ(robot.LabelText("UI/StartTurnScreen/SquireName"), recruited[static_cast<size_t>(next)]->Name());
            TapStartTurn();
        }
    }
}

TEST_F(StoryTurnsWalk, ASoloPlayerGoesFromStoryToStoryWithoutAHandOver) {
    SceneTest::WalkToSummary(robot, {1, SceneTest::Decks::Base, false});
    SceneTest::StartFromSummary(robot, 1);
    SetUpPlayer(1);
    for (int turn = 0; turn < 3; ++turn) {
        PlayStory(0);
        EXPECT_EQ(State(), GameState::Story);
        EXPECT_EQ(ActivePlayer(), 0);
    }
}

}  // namespace
