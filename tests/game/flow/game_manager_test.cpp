// Whole games walked through the game manager: the screens it shows, the hand-over, the
// scoring round, delayed changes, the quest hook and the end-of-game achievements.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "flow_fixture.h"
#include "framework/core/event_dispatcher.h"
#include "game/data/deck.h"
#include "game/data/quest.h"
#include "game/data/turn_count_quest.h"
#include "game/flow/board_wizard.h"
#include "game/flow/achievement_manager.h"
#include "game/flow/board_manager.h"
#include "game/flow/score_manager.h"
#include "game/flow/turn_manager.h"
#include "game/tableau/card_placement.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/storage/preferences.h"
#include "platform/services/local_game_services.h"
#include "support/log_capture.h"

namespace {

using Bagwright::GameState;
using Screens = std::vector<std::string>;

// Runs `action` once, in the update of the next frame: before that frame's routines resume.
class InNextUpdate : public Platform::Component {
public:
    std::function<void()> action;
    void OnFrame() override {
        // The action is emptied before it is called, so it runs once, and a callback that sets a
        // new action for a later frame does not have it wiped afterwards.
        if (auto run = std::exchange(action, nullptr)) run();
    }
};

class GameManagerTest : public ::testing::Test {
protected:
    // Members are built in this order: the log comes first so that it also captures messages from
    // scene startup, and the reference to the game manager comes last because the manager exists
    // only once the fixture has loaded the scene.
    TestSupport::LogCapture log;
    FlowTest::FlowFixture flow;
    Bagwright::GameManager& game = flow.Game();
};

TEST_F(GameManagerTest, RunStartsInSetupOnTheTitleScreen) {
    // The fixture's constructor has already run the first frame, so the step from Init to Setup is
    // complete here.
    EXPECT_EQ(game.State(), GameState::Setup);
    EXPECT_EQ(flow.CurrentScreen(), "TitleScreen");
    EXPECT_TRUE(Platform::GameServices::Current().IsInitialized()) << "Init signs in";
}

TEST_F(GameManagerTest, SoloGameRunsOutOfCardsScoresWithoutHandOverAndEnds) {
    flow.StartOrdinaryGame(1);
    EXPECT_TRUE(game.PlayerSetup);
    // Drops the screens shown so far, so the count below covers play from choosing squires
    // onwards.
    flow.ShownScreens();
    flow.ChooseSquires();
    EXPECT_EQ(game.State(), GameState::CardPlacement);
    flow.PlaceStartingCards();
    EXPECT_FALSE(game.PlayerSetup) << "the setup round ends after the last player";
    EXPECT_EQ(game.State(), GameState::Story) << "solo: the hand-over leads straight on";
    ASSERT_TRUE(flow.PlayUntil(GameState::PlayerScoring));
    Screens shown = flow.ShownScreens();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "StartTurnScreen"), 0) << "no hand-over screen solo";
    EXPECT_EQ(shown.back(), "ScoringScreen");
    // The hand-over state is still passed through in a solo game; it just shows no screen and does
    // not wait.
    EXPECT_EQ(game.LastState(), GameState::NextPlayer);
    EXPECT_EQ(Bagwright::BoardManager::Instance()->Board()->Deck->Count(), 0);
    flow.Answer();  // continue from scoring
    EXPECT_EQ(game.State(), GameState::GameOver);
    EXPECT_EQ(flow.CurrentScreen(), "GameOverScreen");
}

TEST_F(GameManagerTest, LastStoryCardIsClearedWithoutAScreenAndNextPlayerFollowsAFrameLater) {
    flow.StartOrdinaryGame(1);
    ASSERT_TRUE(flow.PlayUntil(GameState::Story));
    // Plays on until at most one card is left. The loop can stop in the middle of a turn, so the
    // PlayUntil after it brings the game back to a story before the last pass.
    while (Bagwright::BoardManager::Instance()->Board()->Deck->Count() > 1) {
        flow.Answer();
        ASSERT_NE(game.State(), GameState::GameOver);
    }
    ASSERT_TRUE(flow.PlayUntil(GameState::Story));
    flow.ShownScreens();
    game.SetState(GameState::DrawNextStory);  // pass the last story
    EXPECT_EQ(game.State(), GameState::DrawNextStory);
    EXPECT_TRUE(flow.ShownScreens().empty()) << "one card left: no draw screen";
    EXPECT_EQ(Bagwright::BoardManager::Instance()->Board()->Deck->Count(), 0);
    // A single frame is enough to get from DrawNextStory to scoring: the delayed change enters
    // NextPlayer, and a solo game with an empty deck goes straight on from there.
    flow.Step();
    EXPECT_EQ(game.State(), GameState::PlayerScoring);
}

TEST_F(GameManagerTest, TwoPlayersHandOverThroughSetupPlayAndScoring) {
    flow.StartOrdinaryGame(2, true);  // the test decks together last past the setup round
    Bagwright::TurnManager& turns = *Bagwright::TurnManager::Instance();
    flow.ChooseSquires();
    flow.PlaceStartingCards();
    EXPECT_EQ(game.State(), GameState::NextPlayer);
    EXPECT_EQ(flow.CurrentScreen(), "StartTurnScreen");
    // The setup round is not over until both players have laid their cards, so player 1 is sent to
    // choose squires. Once the turn wraps round to player 0, the next state becomes Story instead.
    EXPECT_EQ(game.NextTurnState(), GameState::SquireSelect);
    EXPECT_EQ(turns.ActivePlayerIndex(), 1);
    flow.Answer();
    flow.ChooseSquires();
    flow.PlaceStartingCards();
    EXPECT_FALSE(game.PlayerSetup);
    EXPECT_EQ(flow.CurrentScreen(), "StartTurnScreen") << "the hand-over before player 0's first story";
    EXPECT_EQ(game.NextTurnState(), GameState::Story);
    EXPECT_EQ(turns.ActivePlayerIndex(), 0);

    // Plays the remaining turns, clicking through each hand-over, until the cards run out and
    // scoring begins.
    ASSERT_TRUE(flow.PlayUntil(GameState::PlayerScoring));
    EXPECT_EQ(turns.ActivePlayerIndex(), 0) << "scoring starts with player 0";
    flow.Answer();  // continue: the hand-over to player 1's scoring
    EXPECT_EQ(game.State(), GameState::NextPlayer);
    EXPECT_EQ(turns.ActivePlayerIndex(), 1);
    EXPECT_EQ(game.NextTurnState(), GameState::PlayerScoring);
    flow.Answer();
    EXPECT_EQ(game.State(), GameState::PlayerScoring);
    // Clears the history so that the final answer is judged alone. That answer sets NextPlayer,
    // and since the last player has been scored, the game ends without stopping at a hand-over.
    flow.ShownScreens();
    flow.Answer();
    EXPECT_EQ(game.State(), GameState::GameOver);
    EXPECT_EQ(flow.ShownScreens(), (Screens{"GameOverScreen"})) << "no hand-over before the results";
}

TEST_F(GameManagerTest, LaterDelayedChangeReplacesTheEarlierOne) {
    flow.StartOrdinaryGame(1);
    ASSERT_TRUE(flow.PlayUntil(GameState::Story));
    // Both requests are made in the same frame and neither takes effect at once. A single change
    // can be pending, so the second request takes the place of the first.
    game.SetStateNextFrame(GameState::PlayerScoring);
    game.SetStateNextFrame(GameState::DrawNextStory);
    EXPECT_EQ(game.State(), GameState::Story);
    flow.Step();
    EXPECT_EQ(game.State(), GameState::DrawNextStory);
    // The extra frames rule out that the first change was merely late. The game may move on by
    // itself meanwhile, so the check names the state that must not appear, not the one that must.
    flow.Step(3);
    EXPECT_NE(game.State(), GameState::PlayerScoring) << "the replaced change never happens";
}

TEST_F(GameManagerTest, SameStateTwiceIsRefusedWithoutAnotherScoreUpdate) {
    flow.StartOrdinaryGame(1);
    flow.ChooseSquires();
    ASSERT_EQ(game.State(), GameState::CardPlacement);
    // Cleared so that just the messages from the refused change are counted; reaching
    // CardPlacement the first time may have logged its own.
    log.Clear();
    game.SetState(GameState::CardPlacement);
    EXPECT_EQ(log.Count(Platform::LogLevel::Warning, "Attempt to set state to current state: CardPlacement"), 1u);
    EXPECT_EQ(log.Count(Platform::LogLevel::Message, "Score"), 0u) << log.Dump();
}

TEST_F(GameManagerTest, QuestHookCountsEachHandOverOnceDespiteTheNestedEntry) {
    flow.StartQuest("Swift Blade");
    auto* quest = dynamic_cast<Bagwright::Data::TurnCountQuest*>(Bagwright::BoardManager::Instance()->Board()->Quest.get());
    ASSERT_NE(quest, nullptr);
    flow.ChooseSquires();
    // In a solo game, setting NextPlayer enters Story before the outer change has returned. The
    // quest must count the turn for one of these two entries and not for both, so the count is 1
    // here and not 2.
    flow.PlaceStartingCards();  // hand-over 1, entering Story nested inside NextPlayer
    EXPECT_EQ(game.State(), GameState::Story);
    EXPECT_EQ(quest->GetTurns(), 1);
    flow.Answer();  // pass
    // The first answer moves from Story to DrawNextStory and this one ends the turn, which brings
    // the count from 1 to 2.
    flow.Answer();  // choose a pile: hand-over 2
    EXPECT_EQ(game.State(), GameState::Story);
    EXPECT_EQ(quest->GetTurns(), 2);
    EXPECT_FALSE(game.HasPendingStateChange()) << "20 points are far off";
}

TEST_F(GameManagerTest, TurnCountQuestEndsTheGameOnceItsScoreIsReached) {
    Bagwright::Data::Quest::Fields questFields;
    questFields.Decks = {flow.Content().Find<Bagwright::Data::Deck>("Base Deck")};
    Bagwright::Data::TurnCountQuest::Fields turnFields;
    turnFields.MinPoints = 0;  // any score: the first turn that ends ends the game
    Bagwright::Data::TurnCountQuest errand("Quick Errand", questFields, turnFields);
    Bagwright::BoardWizard& wizard = Bagwright::BoardWizard::Instance();
    wizard.SelectCampaign();
    wizard.SelectQuest(errand);
    ASSERT_TRUE(wizard.StartQuest());
    // The quest is built in the test instead of coming from the content, so the fixture's
    // StartQuest cannot find it by name and its steps are repeated by hand.
    game.SetState(GameState::SquireSelect);
    flow.ChooseSquires();
    flow.PlaceStartingCards();  // the setup hand-over ends the first turn
    EXPECT_TRUE(log.Contains("<b>[Turn Count Quest]</b> Turns: 1")) << log.Dump();
    EXPECT_TRUE(log.Contains("<b>[Turn Count Quest]</b> Score requirement reached!"));
    // The quest ends the game through a delayed change, so the hand-over still finishes in Story
    // and scoring follows on the next frame.
    EXPECT_EQ(game.State(), GameState::Story);
    EXPECT_TRUE(game.HasPendingStateChange());
    flow.Step();
    EXPECT_EQ(game.State(), GameState::PlayerScoring);
    // With one player, leaving scoring passes through the hand-over state and straight to the end
    // of the game.
    flow.Answer();
    EXPECT_EQ(game.State(), GameState::GameOver);
}

TEST_F(GameManagerTest, ADelayedChangeIsCancelledByOneAskedForInTheFrameItWouldLand) {
    flow.StartOrdinaryGame(1);
    ASSERT_TRUE(flow.PlayUntil(GameState::Story));
    flow.ShownScreens();
    auto& later = flow.Scene().CreateObject("later").AddComponent<InNextUpdate>();
    // Runs in the update of the coming frame, before the routine that would apply the pending
    // change resumes. This request therefore replaces PlayerScoring at the last moment, and its
    // own change lands one frame later: Story after the first step, DrawNextStory after the
    // second.
    later.action = [this] { game.SetStateNextFrame(GameState::DrawNextStory); };
    game.SetStateNextFrame(GameState::PlayerScoring);  // would land in the coming frame
    flow.Step();
    EXPECT_EQ(game.State(), GameState::Story) << "the earlier change was cancelled a frame after it was asked for";
    flow.Step();
    EXPECT_EQ(game.State(), GameState::DrawNextStory);
    // The screen history is checked as well as the state, because scoring entered and left again
    // within one frame would not show in the state.
    const Screens shown = flow.ShownScreens();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "ScoringScreen"), 0) << "scoring was never entered";
}

TEST_F(GameManagerTest, TheStartingCardFlagIsClearedOnceTheStartingCardsAreLaid) {
    flow.StartOrdinaryGame(1);
    flow.ChooseSquires();
    Bagwright::Data::Player& player = *Bagwright::TurnManager::Instance()->ActivePlayer();
    // Dealing the cards sets the flag, so it must be seen as true here for the later false to mean
    // that it was cleared.
    EXPECT_TRUE(player.IsPlacingStartingCards);
    flow.PlaceStartingCards();
    // Checked first because the flag may be dropped only when no starting card is left to lay.
    ASSERT_TRUE(player.StartingCards.empty());
    EXPECT_FALSE(player.IsPlacingStartingCards) << "later cards need not cover an item";
}

TEST_F(GameManagerTest, EnteringCardPlacementBringsTheScoreUpToDate) {
    flow.StartOrdinaryGame(1);
    flow.ChooseSquires();
    flow.PlaceStartingCards();
    ASSERT_EQ(game.State(), GameState::Story);
    Bagwright::Data::Player& player = *Bagwright::TurnManager::Instance()->ActivePlayer();
    Bagwright::PlayerScore& record = Bagwright::ScoreManager::Instance()->GetPlayerScore(player);
    const int laid = record.Total();
    // A total of 0 would look the same as a cleared record, so the final comparison needs a score
    // that differs from it.
    ASSERT_NE(laid, 0) << "the starting cards score";
    // Wipes the record behind the manager's back. The total can then return only if entering
    // CardPlacement works the score out again, and the reference stays usable because the same
    // record is filled in place.
    record.Clear();
    game.SetState(GameState::CardPlacement);
    EXPECT_EQ(record.Total(), laid);
}

TEST_F(GameManagerTest, LeavingCardPlacementClearsTheActiveRequirement) {
    flow.StartOrdinaryGame(1);
    flow.ChooseSquires();
    flow.PlaceStartingCards();
    // Placement is entered before the requirement is set, so that it is the change away from it,
    // and not the entry, that has to clear it.
    game.SetState(GameState::CardPlacement);
    Bagwright::CardPlacement& placement = *Bagwright::CardPlacement::Instance();
    Bagwright::Data::ItemRequirement::Fields need;
    need.Type = Bagwright::Constants::RequirementType::Have;
    need.Amount = 2;
    placement.SetActiveRequirement(Bagwright::Data::ItemRequirement(need));
    // Makes sure the requirement was really taken, since otherwise the null check after the change
    // would pass for no reason.
    ASSERT_NE(placement.ActiveRequirement(), nullptr);
    game.SetState(GameState::DrawNextStory);
    EXPECT_EQ(placement.ActiveRequirement(), nullptr);
}

TEST_F(GameManagerTest, AQuestMedalIsStoredAtGameOver) {
    Bagwright::Data::Quest::Fields questFields;
    questFields.Decks = {flow.Content().Find<Bagwright::Data::Deck>("Base Deck")};
    Bagwright::Data::TurnCountQuest::Fields turnFields;
    turnFields.MinPoints = 0;  // the first turn ends the game, in time for gold
    Bagwright::Data::TurnCountQuest errand("Quick Errand", questFields, turnFields);
    Bagwright::BoardWizard& wizard = Bagwright::BoardWizard::Instance();
    wizard.SelectCampaign();
    wizard.SelectQuest(errand);
    ASSERT_TRUE(wizard.StartQuest());
    game.SetState(GameState::SquireSelect);
    flow.ChooseSquires();
    flow.PlaceStartingCards();  // the setup hand-over ends the first turn
    // Lets the quest's delayed change land, which moves the game from Story to PlayerScoring.
    flow.Step();
    ASSERT_EQ(game.State(), GameState::PlayerScoring);
    // Read during scoring, when the requirement has already been met, to show that the medal is
    // stored on entering GameOver and not when the quest is fulfilled.
    EXPECT_EQ(errand.BestMedal(), Bagwright::Constants::Medal::None) << "nothing stored before the game ends";
    flow.Answer();
    ASSERT_EQ(game.State(), GameState::GameOver);
    EXPECT_EQ(errand.BestMedal(), Bagwright::Constants::Medal::Gold) << "the board's copy stores under the quest's keys";
}

TEST_F(GameManagerTest, AReloadedSceneStartsWithAFreshWizard) {
    // Both values differ from the fresh wizard's 0 and false, so neither check below can pass
    // unless the reload has reset them.
    Bagwright::BoardWizard::Instance().SelectOrdinaryGame(3);
    Bagwright::BoardWizard::Instance().StackingVariant = true;
    flow.Scene().Reload();
    flow.Step(2);
    // The manager is looked up again instead of using the test's game member, which was bound
    // before the scene was reloaded.
    ASSERT_EQ(flow.Game().State(), GameState::Setup);
    EXPECT_EQ(Bagwright::BoardWizard::Instance().PlayerCount(), 0);
    EXPECT_FALSE(Bagwright::BoardWizard::Instance().StackingVariant);
}

}  // namespace
