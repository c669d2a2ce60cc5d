// The story part of a turn played by a finger: the story and which options the player meets,
// loot from either pile or a pass, the card turning over and choosing the pile it covers, and
// the hand-over to the next player, with the piles, the deck and the active player after each.
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "game/data/item_requirement.h"
#include "game/flow/turn_manager.h"
#include "game/screens/story_fixture.h"
#include "game/screens/ui_screens_manager.h"
#include "game/tableau/card_placement.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"

namespace {

using Bagwright::GameState;
using namespace StoryTest;

// Tobble (Magic +1) starts with magic and junk from the hedge school and the troll.s riddle.
// The first story asks "Use: 1" valuable (not met) or "Have: 2" magic (met).
Game SoloGame() {
    // The order of the deck fixes what the tests expect: two starting cards, then fortune_teller
    // as the first story and wolf_pack as the second. With both starting cards dealt, DeckCount is
    // 6 - 2 = 4, the story on show included.
    Game game;
    game.left = {"reeve_armoury"};
    game.right = {"spider_tunnel"};
    game.deck = {"hedge_school", "troll_riddle", "fortune_teller", "wolf_pack", "lost_sheep", "goblin_kitchen"};
    return game;
}

// Each pile has one button on the story screen, which takes its loot, and another on the draw
// screen, which covers it. Pile 0 is the left one, and any other value gives the right.
const char* PileButton(bool story, int pile) {
    return story ? (pile == 0 ? StoryLeft : StoryRight) : (pile == 0 ? DrawLeft : DrawRight);
}

// The pile a test acts on; its neighbour is then 1 - pile, so the value has to be 0 or 1.
struct PileCase {
    const char* name;
    int pile;
};
// Lets GoogleTest name the case in failure messages rather than print its raw bytes.
void PrintTo(const PileCase& c, std::ostream* os) { *os << c.name; }
const auto BothPiles = ::testing::Values(PileCase{"Left", 0}, PileCase{"Right", 1});
std::string PileName(const ::testing::TestParamInfo<PileCase>& info) { return info.param.name; }

// Runs each turn once per pile, so that a left and right mixed up anywhere between button, pile
// and flipping card fails in at least one of the two runs.
class EitherPile : public StoryFixture, public ::testing::WithParamInterface<PileCase> {};

TEST_P(EitherPile, AMetOptionOpensTheLootAndTheStoryCoversTheEmptiedPile) {
    const int pile = GetParam().pile;
    Start(SoloGame());
    EXPECT_EQ(robot.LabelText("UI/StoryScreen/StoryCard/StoryType"), "Encounter");
    EXPECT_EQ(robot.LabelText("UI/StoryScreen/StoryCard/StoryText"),
              CardNamed("fortune_teller").Story()->Description());
    EXPECT_EQ(robot.LabelText(Option1), "Use: 1");
    EXPECT_EQ(robot.LabelText(Option2), "Have: 2");
    EXPECT_FALSE(robot.IsInteractable(Option1));
    EXPECT_TRUE(robot.IsInteractable(Option2));  // two magic items and Tobble's bonus
    EXPECT_TRUE(robot.IsInteractable(Pass));

    // Neither the piles nor the unmet option answer yet.
    robot.Tap(PileButton(true, pile));
    robot.Tap(Option1);
    EXPECT_EQ(State(), GameState::Story);
    EXPECT_FALSE(robot.IsInteractable(PileButton(true, pile)));
    EXPECT_FALSE(robot.IsVisible("UI/StoryScreen/Option1/Selected"));

    robot.Tap(Option2);
    EXPECT_TRUE(robot.IsVisible("UI/StoryScreen/Option2/Selected"));
    EXPECT_FALSE(robot.IsVisible("UI/StoryScreen/Option1/Selected"));
    EXPECT_TRUE(robot.IsInteractable(StoryLeft));
    EXPECT_TRUE(robot.IsInteractable(StoryRight));
    const std::string loot = PileTop(pile);
    robot.Tap(PileButton(true, pile));
    ASSERT_EQ(State(), GameState::CardPlacement);
    ASSERT_NE(Selected(), nullptr);
    EXPECT_EQ(Selected()->Data->GetName(), loot);
    EXPECT_EQ(PileSize(pile), 0);
    EXPECT_EQ(PileSize(1 - pile), 1);
    const Bagwright::Data::ItemRequirement* active = Bagwright::CardPlacement::Instance()->ActiveRequirement();
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->Type(), Bagwright::Constants::RequirementType::Have);
    EXPECT_EQ(active->Including(), std::vector{Bagwright::Constants::ItemType::Magic});
    EXPECT_EQ(DeckCount(), 4);

    ConfirmPlacement();
    ASSERT_EQ(State(), GameState::DrawNextStory);
    EXPECT_EQ(robot.LabelText("UI/DrawNextStoryScreen/Title"), "Placing card in empty pile");
    EXPECT_FALSE(robot.IsInteractable(DrawLeft));
    EXPECT_FALSE(robot.IsInteractable(DrawRight));
    EXPECT_TRUE(robot.IsInteractable(EndTurn));
    WaitForCardToSettle();
    EXPECT_EQ(Flipper().Target(), &Object(PileButton(false, pile)));
    EXPECT_EQ(FrontScale(), 1);
    EXPECT_EQ(BackScale(), 0);
    // Once the card lies on the pile, the title says what to do.
    EXPECT_EQ(robot.LabelText("UI/DrawNextStoryScreen/Title"), "Tap End Turn to go on");

    robot.Tap(EndTurn);
    EXPECT_EQ(State(), GameState::Story);
    EXPECT_EQ(PileTop(pile), "fortune_teller");
    EXPECT_EQ(PileSize(pile), 1);
    EXPECT_EQ(PileSize(1 - pile), 1);
    EXPECT_EQ(DeckCount(), 3);
    EXPECT_EQ(StoryName(), "wolf_pack");
    EXPECT_EQ(ActivePlayer(), 0);
}

// A pile with no card offers nothing to take, even with an option met: only the other answers.
TEST_P(EitherPile, AnEmptyLootPileCannotBePressed) {
    const int pile = GetParam().pile;
    Game game = SoloGame();
    (pile == 0 ? game.left : game.right).clear();
    Start(game);
    ASSERT_EQ(PileSize(pile), 0);
    robot.Tap(Option2);
    ASSERT_TRUE(robot.IsVisible("UI/StoryScreen/Option2/Selected"));
    EXPECT_FALSE(robot.IsInteractable(PileButton(true, pile)));
    EXPECT_TRUE(robot.IsInteractable(PileButton(true, 1 - pile)));
    robot.Tap(PileButton(true, pile));
    robot.Step(2);
    EXPECT_EQ(State(), GameState::Story) << "an empty pile was taken from";
    EXPECT_EQ(Selected(), nullptr);
}

TEST_P(EitherPile, APassTakesNothingAndTheStoryCoversTheChosenPile) {
    const int pile = GetParam().pile;
    Start(SoloGame());
    robot.Tap(Pass);
    ASSERT_EQ(State(), GameState::DrawNextStory);
    EXPECT_EQ(Bagwright::CardPlacement::Instance()->ActiveRequirement(), nullptr);
    EXPECT_EQ(PileTop(0), "reeve_armoury");
    EXPECT_EQ(PileTop(1), "spider_tunnel");
    EXPECT_EQ(DeckCount(), 4);
    EXPECT_EQ(robot.LabelText("UI/DrawNextStoryScreen/Title"), "Choose a card to cover");
    EXPECT_FALSE(robot.IsInteractable(EndTurn));
    EXPECT_TRUE(robot.IsInteractable(DrawLeft));
    EXPECT_TRUE(robot.IsInteractable(DrawRight));

    robot.Tap(PileButton(false, pile));
    EXPECT_TRUE(robot.IsInteractable(EndTurn));
    WaitForCardToSettle();
    EXPECT_EQ(Flipper().Target(), &Object(PileButton(false, pile)));
    EXPECT_EQ(FrontScale(), 1);
    EXPECT_EQ(robot.LabelText("UI/DrawNextStoryScreen/Title"), "Tap End Turn, or the other pile");

    robot.Tap(EndTurn);
    EXPECT_EQ(State(), GameState::Story);
    EXPECT_EQ(PileTop(pile), "fortune_teller");
    EXPECT_EQ(PileSize(pile), 2);
    EXPECT_EQ(PileSize(1 - pile), 1);
    EXPECT_EQ(DeckCount(), 3);
    EXPECT_EQ(ActivePlayer(), 0);
}

INSTANTIATE_TEST_SUITE_P(Piles, EitherPile, BothPiles, PileName);

TEST_F(StoryFixture, AGameCanBeLeftForTheTitleFromTheStory) {
    Start(SoloGame());
    robot.Tap("UI/StoryScreen/SettingsButton");
    ASSERT_TRUE(robot.IsVisible("UI/SettingsPanel/BackToTitleButton"));
    robot.Tap("UI/SettingsPanel/BackToTitleButton");
    ASSERT_TRUE(robot.WaitUntil("the title", [&] {
        return robot.ShownScreen().find("TitleScreen") != std::string::npos;
    }).Ok()) << robot.ShownScreen();
}

TEST_F(StoryFixture, TheCardTurnsOverAtRestAndComesBackFromAPileWhenTapped) {
    Start(SoloGame());
    robot.Tap(Pass);
    WaitForCardToSettle();
    EXPECT_TRUE(Flipper().ShowingFront);
    EXPECT_EQ(FrontScale(), 1);

    // The card rests loot side up after its own turn-over, so the first tap shows the story side
    // (front false) and the second brings the loot side back (front true).
    for (bool front : {false, true}) {
        robot.Tap(FlippingCard);
        WaitForCardToSettle();
        EXPECT_EQ(Flipper().ShowingFront, front);
        EXPECT_EQ(FrontScale(), front ? 1 : 0);
        EXPECT_EQ(BackScale(), front ? 0 : 1);
    }

    robot.Tap(DrawLeft);
    WaitForCardToSettle();
    EXPECT_EQ(Flipper().Target(), &Object(DrawLeft));
    EXPECT_TRUE(robot.IsInteractable(EndTurn));
    // On its way to a pile a tap calls it back, without turning it.
    robot.Tap(FlippingCard);
    WaitForCardToSettle();
    // The tap cancels the choice of pile: the card heads for its base position again and End Turn
    // shuts, as it was before any pile was chosen.
    EXPECT_EQ(Flipper().Target(), Flipper().basePosition.Get());
    EXPECT_EQ(FrontScale(), 1);
    EXPECT_FALSE(robot.IsInteractable(EndTurn));

    // The turn ends without waiting for the card to arrive, so what counts is the last pile
    // chosen: the right one is covered, and the left keeps its first card in spite of the earlier
    // tap.
    robot.Tap(DrawRight);
    robot.Tap(EndTurn);
    EXPECT_EQ(PileTop(1), "fortune_teller");
    EXPECT_EQ(PileTop(0), "reeve_armoury");
}

TEST_F(StoryFixture, ACardSentToAPileWhileTurningToItsStoryArrivesLootSideUp) {
    Start(SoloGame());
    robot.Tap(Pass);
    WaitForCardToSettle();
    robot.Tap(FlippingCard);  // starts turning to the story side
    // Makes sure the turn is still under way when the pile is tapped. Had it already finished, the
    // test would no longer cover a turn that is interrupted.
    ASSERT_TRUE(Flipper().Flipping());
    robot.Tap(DrawRight);
    WaitForCardToSettle();
    EXPECT_EQ(Flipper().Target(), &Object(DrawRight));
    // The tap on the pile overrides the turn towards the story side. Both the flag and the two
    // scales are checked, since a half-finished turn could leave them at odds.
    EXPECT_TRUE(Flipper().ShowingFront);
    EXPECT_EQ(FrontScale(), 1);
    EXPECT_EQ(BackScale(), 0);
}

// Ends a turn before the card has turned over by itself, then deals the next card soon after, to
// show that the first card's waiting turn-over does not act on the second.
TEST_F(StoryFixture, EndTurnPressedDuringTheTurnOverLeavesNoTurnOverBehind) {
    Start(SoloGame());
    robot.Tap(Option2);
    robot.Tap(StoryLeft);
    ConfirmPlacement();
    ASSERT_EQ(State(), GameState::DrawNextStory);
    robot.Step(30);  // half a second into the wait before the turn-over
    // Confirms that the turn-over has not begun, so the End Turn below really does interrupt the
    // wait.
    ASSERT_EQ(FrontScale(), 0);
    robot.Tap(EndTurn);
    ASSERT_EQ(State(), GameState::Story);
    EXPECT_EQ(PileTop(0), "fortune_teller");
    robot.Tap(Pass);
    ASSERT_EQ(State(), GameState::DrawNextStory);

    // The new card waits its whole second; an old turn-over would have started by now.
    robot.Step(48);
    EXPECT_EQ(BackScale(), 1);
    EXPECT_EQ(FrontScale(), 0);
    WaitForCardToSettle();
    EXPECT_EQ(FrontScale(), 1);
    EXPECT_EQ(BackScale(), 0);
}

TEST_F(StoryFixture, LootButtonsAlwaysTintALivePicture) {
    Start(SoloGame());
    // Gives the graphic that the button tints. It changes as piles fill and empty, so it is asked
    // for anew at each check.
    auto target = [this](const char* path) {
        return Object(path).GetComponent<Platform::Button>()->TargetGraphic();
    };
    // Being non-null is not enough: a picture already marked for destruction can still be pointed
    // to for a while, and a button tinting it would soon hold a dangling target.
    auto live = [](const Platform::Graphic* g) { return g && !g->GetGameObject().IsDestroyPending(); };
    for (const char* path : {StoryLeft, StoryRight}) EXPECT_TRUE(live(target(path))) << path;

    // The draw screen's piles first show cards, then, a turn later, the left one is emptied.
    robot.Tap(Pass);
    // Covers the right pile, which then holds two cards, and leaves one card on the left, so that
    // taking the left loot next turn empties that pile.
    robot.Tap(DrawRight);
    robot.Tap(EndTurn);
    ASSERT_EQ(StoryName(), "wolf_pack");
    robot.Tap(Option1);  // Use: 1 weapon or magic
    robot.Tap(StoryLeft);
    ConfirmPlacement();
    ASSERT_EQ(PileSize(0), 0);
    robot.Step(10);
    // The emptied pile shows its bare slot, tinted as a button that cannot be pressed.
    Platform::GameObject& left = Object(DrawLeft);
    auto* slot = left.GetComponent<Platform::Image>();
    // With no card left to tint, the button has to fall back to the Image on its own object, the
    // bare slot.
    EXPECT_EQ(target(DrawLeft), slot);
    EXPECT_EQ(slot->Tint(), left.GetComponent<Platform::Button>()->Tints().disabled);
    EXPECT_TRUE(live(target(DrawRight)));
    EXPECT_NE(target(DrawRight), Object(DrawRight).GetComponent<Platform::Image>());  // the card on it

    // The story card now covers the emptied pile, so the story screen must point its left button
    // at a new card picture, not at the one that was taken.
    robot.Tap(EndTurn);
    robot.Step();
    for (const char* path : {StoryLeft, StoryRight}) EXPECT_TRUE(live(target(path))) << path;
}

TEST_F(StoryFixture, OtherListenersOfTheCardStayWhenTheCardIsDealtAgain) {
    Start(SoloGame());
    int heard = 0;
    Platform::Button* card = Object(FlippingCard).GetComponent<Platform::Button>();
    // A listener from outside the draw screen. Dealing a card again must not clear it away
    // together with the screen's own handler.
    card->Clicked().Add([&heard] { ++heard; });
    // Two full turns deal the card again and again without tapping it, giving handlers the chance
    // to be lost or to pile up before the one tap that is counted.
    for (int turn = 0; turn < 2; ++turn) {
        robot.Tap(Pass);
        robot.Tap(DrawRight);
        robot.Tap(EndTurn);
    }
    robot.Tap(Pass);
    WaitForCardToSettle();
    robot.Tap(FlippingCard);
    EXPECT_EQ(heard, 1);
    // The card was showing its front, so one handler leaves it false. Two handlers would turn it
    // twice and bring it back to true.
    EXPECT_FALSE(Flipper().ShowingFront);  // and its own handler turned it, once
}

TEST_F(StoryFixture, TwoPlayersHandOverEachWithTheirOwnOptions) {
    Game game;
    game.players = 2;
    game.squires = {"tobble_fenwick", "mother_hesk"};
    game.left = {"reeve_armoury"};
    game.right = {"spider_tunnel"};
    // Player 2 keeps the healer's supplies: three potion tiles and a magic item.
    game.deck = {"hedge_school", "troll_riddle", "lost_sheep", "healer_supplies",
                 "fortune_teller", "flooded_vault", "wolf_pack", "lost_sheep"};
    int taps = 0;
    Platform::GameObject* start = robot.Find(StartTurn);
    ASSERT_NE(start, nullptr);
    // Added before Start so that the hand-overs of the setup are counted too: one for each player,
    // hence 2 once the game has begun.
    start->GetComponent<Platform::Button>()->Clicked().Add([&taps] { ++taps; });
    Start(game);
    EXPECT_EQ(taps, 2);
    ASSERT_EQ(ActivePlayer(), 0);
    EXPECT_FALSE(robot.IsInteractable(Option1));

    robot.Tap(Pass);
    robot.Tap(DrawLeft);
    robot.Tap(EndTurn);
    ASSERT_EQ(State(), GameState::NextPlayer);
    // The active player changes as soon as the turn ends, before the start button is tapped, so
    // the hand-over screen already names the next player.
    EXPECT_EQ(ActivePlayer(), 1);
    EXPECT_EQ(robot.LabelText("UI/StartTurnScreen/PlayerText"), "Player 2");
    EXPECT_EQ(robot.LabelText("UI/StartTurnScreen/SquireName"), "Mother Hesk");
    EXPECT_TRUE(Object("UI/StartTurnScreen/SquireImage").GetComponent<Platform::Image>()->Enabled());
    EXPECT_EQ(PileTop(0), "fortune_teller");
    EXPECT_EQ(DeckCount(), 3);

    TapStartTurn();
    ASSERT_EQ(State(), GameState::Story);
    EXPECT_EQ(StoryName(), "flooded_vault");
    EXPECT_EQ(robot.LabelText("UI/StoryScreen/ActivePlayer"), "Player 2");
    EXPECT_TRUE(robot.IsInteractable(Option1));  // Use: 1 potion
    EXPECT_TRUE(robot.IsInteractable(Option2));  // Have: 2 potion or magic
    // Choosing the other option moves the highlight and the active requirement with it.
    robot.Tap(Option2);
    EXPECT_EQ(Bagwright::CardPlacement::Instance()->ActiveRequirement()->Type(),
              Bagwright::Constants::RequirementType::Have);
    // Goes back to the first option, so that the Use requirement found in placement shows that the
    // last choice wins and not the first.
    robot.Tap(Option1);
    EXPECT_TRUE(robot.IsVisible("UI/StoryScreen/Option1/Selected"));
    EXPECT_FALSE(robot.IsVisible("UI/StoryScreen/Option2/Selected"));
    robot.Tap(StoryRight);
    ASSERT_EQ(State(), GameState::CardPlacement);
    EXPECT_EQ(Bagwright::CardPlacement::Instance()->ActiveRequirement()->Type(),
              Bagwright::Constants::RequirementType::Use);
    EXPECT_EQ(PileSize(1), 0);
    ConfirmPlacement();
    EXPECT_EQ(robot.LabelText("UI/DrawNextStoryScreen/Title"), "Placing card in empty pile");
    robot.Tap(EndTurn);
    ASSERT_EQ(State(), GameState::NextPlayer);
    EXPECT_EQ(ActivePlayer(), 0);
    EXPECT_EQ(robot.LabelText("UI/StartTurnScreen/PlayerText"), "Player 1");
    EXPECT_EQ(robot.LabelText("UI/StartTurnScreen/SquireName"), "Tobble Fenwick");
    // Player 2 emptied the right pile of spider_tunnel, so their own story is now its only card,
    // and the deck falls from 3 to 2.
    EXPECT_EQ(PileTop(1), "flooded_vault");
    EXPECT_EQ(DeckCount(), 2);
    TapStartTurn();
    EXPECT_EQ(State(), GameState::Story);
    EXPECT_EQ(StoryName(), "wolf_pack");
    // Two taps from the setup and one for each of the two turns handed over.
    EXPECT_EQ(taps, 4);
}

TEST_F(StoryFixture, TheSetupHandOverShowsAPortraitOnlyOnceTheSquireIsChosen) {
    Game game = SoloGame();
    game.players = 2;
    game.squires = {"tobble_fenwick", "mother_hesk"};
    game.deck = {"hedge_school", "troll_riddle", "lost_sheep", "healer_supplies", "fortune_teller", "wolf_pack"};
    std::vector<std::string> named;
    std::vector<bool> portraits;
    // Runs at each hand-over of the setup and notes the name and the portrait as they stand at
    // that moment; once Start has returned, those screens are gone.
    game.atHandOver = [&] {
        named.push_back(robot.LabelText("UI/StartTurnScreen/PlayerText").value_or(""));
        portraits.push_back(Object("UI/StartTurnScreen/SquireImage").GetComponent<Platform::Image>()->Enabled());
    };
    Start(game);
    // Player 2 meets the hand-over before choosing a squire; player 1 has Tobble by then.
    EXPECT_EQ(named, (std::vector<std::string>{"Player 2", "Player 1"}));
    // Matches the names above by position: off for player 2, who has no squire yet, and on for
    // player 1. A portrait left on from an earlier player would make the first value true.
    EXPECT_EQ(portraits, (std::vector<bool>{false, true}));
}

}  // namespace
