// The scoring reveal, the rune screen and game over, reached through the flow and worked by the
// robot's finger.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <ostream>

#include <gtest/gtest.h>

#include "game/data/min_item_type_quest.h"
#include "game/data/info.h"
#include "game/data/quest.h"

#include "game/data/board.h"
#include "game/data/card.h"
#include "game/data/deck.h"
#include "game/data/item.h"
#include "game/data/player.h"
#include "game/data/squire.h"
#include "game/flow/board_manager.h"
#include "game/flow/board_wizard.h"
#include "game/flow/game_manager.h"
#include "game/flow/morph_rune_choice.h"
#include "game/flow/score_manager.h"
#include "game/flow/turn_manager.h"
#include "game/scene/game_scene_fixture.h"
#include "game/scene/screen_paths.h"
#include "game/screens/ui_game_over_screen.h"
#include "game/screens/ui_morph_rune_screen.h"
#include "game/screens/ui_scoring_item_glow.h"
#include "game/screens/ui_scoring_screen.h"
#include "game/screens/ui_screens_manager.h"
#include "game/screens/ui_set_morph_rune_button.h"
#include "game/screens/ui_tableau_point.h"
#include "game/screens/ui_total_scoreboard.h"
#include "game/sim/headless_player.h"
#include "game/tableau/card.h"
#include "game/tableau/card_factory.h"
#include "game/tableau/item.h"
#include "game/tableau/selection_manager.h"
#include "platform/backend/render/offscreen_renderer.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_rect.h"

namespace {

using Bagwright::GameState;

// Plays short games to their end and checks what the player then sees: the scoring reveal, the
// morph rune screen, game over and the quest details. Most tests start with PlayToScoring, which
// drives the game's managers directly up to the scoring state; from there the robot taps, drags
// and steps frames. Expected values are mostly read from the live managers, such as ScoreManager's
// record, and compared with labels and positions on the screen. The parameterised suites repeat a
// test over screen sizes, tables of players or quests, and the rune tests turn laid items into
// runes and then show the scoring screen again.
class EndScreensTest : public SceneTest::GameSceneFixture {
protected:
    // The button that passes the device to the next player. PlayToScoring polls for it, because
    // the end of a turn may lead either here or straight to scoring.
    static constexpr const char* HandOver = "StartTurnScreen/StartTurnButton";

    Bagwright::GameManager& Game() { return *Bagwright::GameManager::Instance(); }
    Bagwright::UIScoringScreen& Scoring() {
        return *Game().gameEndTableau->GetComponent<Bagwright::UIScoringScreen>();
    }
    Bagwright::UIGameOverScreen& GameOver() {
        return *Game().gameOverScreen->GetComponent<Bagwright::UIGameOverScreen>();
    }
    // The player whose turn it is at the moment of the call. After a hand-over this is someone
    // else, so a test that spans turns has to fetch it again and not keep the earlier reference.
    Bagwright::Data::Player& Active() { return *Bagwright::TurnManager::Instance()->ActivePlayer(); }
    // Reads the score manager's record and not the display, which makes it the yardstick the shown
    // numbers are compared with.
    int TotalOf(Bagwright::Data::Player& p) { return Bagwright::ScoreManager::Instance()->GetPlayerScore(p).Total(); }

    /// An ordinary game whose deck runs out once every player has laid the starting cards:
    /// the setup the setup screens would make, then the flow up to the first scoring screen.
    /// With `quest`, the campaign's quest of that name, alone. With a `leader`, every other
    /// player's second card goes straight over the first, so the leader alone shows both cards'
    /// items and the game has one winner.
    void PlayToScoring(int players, const Bagwright::Data::Squire* everyone = nullptr, const char* quest = nullptr,
                       int leader = -1) {
        Bagwright::BoardWizard& wizard = Bagwright::BoardWizard::Instance();
        if (quest) {
            const auto* chosen = content->Find<Bagwright::Data::Quest>(quest);
            // ASSERT macros need a function that returns void, and a failure leaves just this
            // helper, not the test that called it.
            ASSERT_NE(chosen, nullptr) << quest;
            wizard.SelectCampaign();
            wizard.SelectQuest(*chosen);
            // The quest path does not pass `players` on to the wizard; the number still sets how
            // many turns the loop below plays, so it has to match the quest's own number of
            // players.
            ASSERT_TRUE(wizard.StartQuest());
        } else {
            wizard.SelectOrdinaryGame(players);
            wizard.SelectDecks(Bagwright::BoardWizard::DeckSelection::Bagwright, {sceneContent.baseDeck});
        }
        Game().SetState(GameState::SquireSelect);
        const auto squires = content->All<Bagwright::Data::Squire>();
        // Each pass is one player's whole first turn: squire, inventory, starting cards, then the
        // hand-over. The tap on the hand-over at the end of a pass is what brings up the next
        // player's squire selection.
        for (int p = 0; p < players; ++p) {
            if (p > 0) {
                ASSERT_TRUE(robot.WaitForState(GameState::SquireSelect)) << robot.ShownScreen();
            }
            // Without a common squire the shipped ones are dealt in turn and wrap round: with two
            // squires, the third player (p = 2) gets index 2 % 2 = 0 again.
            Active().Squires.emplace_back(everyone ? everyone : squires[size_t(p) % squires.size()]);
            Game().SetState(GameState::InventorySelect);
            robot.Step(2);
            if (p == players - 1) {
                // The deck is emptied on the last player's turn. Emptied earlier, it would have
                // run out before the remaining players had laid their cards.
                Bagwright::Data::Deck& deck = *Bagwright::BoardManager::Instance()->Board()->Deck;
                while (deck.Count() > 0) deck.Dequeue();
            }
            // True lays this player's cards side by side. With leader 1 of two players, p = 0 gets
            // false and covers a card, while p = 1 gets true; with leader -1 everyone gets true.
            LayStartingCards(leader < 0 || leader == p);
            // Either outcome ends the wait, so the same code serves a turn that leads to the
            // hand-over and one that goes directly to scoring. The state is then asked again to
            // decide whether there is a button to tap.
            ASSERT_TRUE(robot.WaitUntil("the hand-over or the scoring", [&] {
                return Game().State() == GameState::PlayerScoring || robot.IsInteractable(HandOver);
            }));
            if (Game().State() != GameState::PlayerScoring) robot.Tap(HandOver);
        }
        ASSERT_TRUE(robot.WaitForState(GameState::PlayerScoring));
    }

    // Lays the active player's two starting cards and ends the turn. The first card is locked
    // where it stands; the second is just moved, and is skipped when locking the first brought up
    // no other card.
    void LayStartingCards(bool beside = true) {
        // Asks the selection manager afresh on each call, because locking a card can change what
        // is selected. The cast gives null when nothing is selected or the selection is not a
        // card.
        auto selected = [] {
            return dynamic_cast<Bagwright::Card*>(Bagwright::SelectionManager::Instance()->Current());
        };
        Bagwright::Card* first = selected();
        ASSERT_NE(first, nullptr);
        first->LockPlacement();
        Bagwright::Card* second = selected();
        if (second && second != first) {
            // Beside the first, so both cards' items count; or right over it, hiding them.
            glm::vec3 at = first->GetTransform().Position();
            second->GetTransform().SetPosition(at + glm::vec3(beside ? 3 : 0, 0, 0));
        }
        Game().SetState(GameState::NextPlayer);
    }

    /// Every control of the shown screen is large enough for a finger, on the screen and clear
    /// of the others; with PM_SHOTS_DIR set, the screen is also drawn there for a person to look at.
    void CheckShownScreen(const std::string& shot) {
        // Two frames pass before anything is measured, so that a screen which has just been
        // changed or opened has had its updates. `shot` serves both as the label of the check and
        // as the name of the picture.
        robot.Step(2);
        const Platform::Canvas* screen = CurrentScreen();
        ASSERT_NE(screen, nullptr);
        ExpectControlsFit(*screen, shot);
        SavePicture(shot);
    }

    /// The lowest and highest screen y of the element at `path`.
    glm::vec2 SpanOf(const std::string& path) {
        // A missing element is recorded as a failure and measured as an empty span, so the caller
        // can go on without a null pointer. ADD_FAILURE is used because a function that returns a
        // value cannot hold an ASSERT.
        const Platform::GameObject* found = robot.Find(path);
        if (!found) {
            ADD_FAILURE() << path << " is not on the screen";
            return {0, 0};
        }
        // Corner 0 is the lower left and corner 1 lies above it. In the result, x is therefore the
        // bottom edge and y the top edge, which is how the callers read it.
        const auto corners = found->GetComponent<Platform::UiRect>()->WorldCorners();
        return {corners[0].y, corners[1].y};
    }
    /// Whether the world box lies on the screen, left and right, and between `low` and `high`.
    ::testing::AssertionResult OnScreenBetween(glm::vec3 min, glm::vec3 max, float low, float high) {
        // Tests the four corners of the box's face at min.z. A corner with no place on the screen
        // becomes (-1, -1), which fails the x >= 0 condition and so is reported like one that lies
        // outside.
        for (glm::vec3 corner : {min, max, glm::vec3(min.x, max.y, min.z), glm::vec3(max.x, min.y, min.z)}) {
            const glm::vec2 at = robot.WorldToScreen(corner).value_or(glm::vec2(-1));
            if (at.x < 0 || at.x > float(Platform::Screen::Width()) || at.y < low || at.y > high)
                return ::testing::AssertionFailure() << "corner " << corner.x << ", " << corner.y << " shows at "
                                                     << at.x << ", " << at.y << ", outside x 0.."
                                                     << Platform::Screen::Width() << ", y " << low << ".." << high;
        }
        return ::testing::AssertionSuccess();
    }

    int LabelsInScene() {
        return static_cast<int>(Scene().FindObjectsOfType<Bagwright::UITableauPoint>(true).size());
    }
    bool RevealDone() { return !Scoring().Revealing(); }
    // The number the scoreboard shows at this moment. It counts towards the value it was given and
    // may still be on its way when the reveal has ended, so tests wait for it separately.
    int Shown() { return Scoring().scoreboard->DisplayedValue(); }
};

TEST_F(EndScreensTest, TheRevealShowsALabelPerScoredItemAndEndsOnTheScoresOwnTotal) {
    PlayToScoring(1);
    Bagwright::Data::Player& player = Active();
    const Bagwright::PlayerScore& record = Bagwright::ScoreManager::Instance()->GetPlayerScore(player);
    size_t expected = 0;
    // An adjacency entry gets one label for the whole entry, other entries one per item. An
    // adjacency entry of two items and another entry of three make 1 + 3 = 4 labels.
    for (const auto& e : record.Scores) expected += e.IsAdjacent ? 1 : e.Items.size();
    EXPECT_GT(expected, 0u);
    EXPECT_EQ(Scoring().TableauPoints().size(), expected);
    ASSERT_TRUE(robot.WaitUntil("the reveal to end", [&] { return RevealDone(); }, 60 * 60));
    ASSERT_TRUE(robot.WaitUntil("the total to land", [&] { return Shown() == TotalOf(player); }, 600));
    // Once the display has landed, no part of a counting step may be left over.
    EXPECT_EQ(Scoring().scoreboard->Counter(), 0.0f);
    for (const auto& e : record.Scores) {
        if (e.Type != Bagwright::Constants::PointType::Adjacent) continue;
        for (const auto& item : e.Items) EXPECT_NE(item->GetComponent<Bagwright::UIScoringItemGlow>(), nullptr);
    }
    robot.Tap("ScoringScreen/ContinueButton");
    ASSERT_TRUE(robot.WaitForState(GameState::GameOver));
    EXPECT_EQ(LabelsInScene(), 0) << "the floating labels left over the game-over screen";
    // A lone player is judged against a winning score, not against rivals. The expected headline
    // follows the manager's verdict, so the test holds whichever way this short game comes out.
    const bool won = Bagwright::ScoreManager::Instance()->CheckPlayerWon(player);
    EXPECT_EQ(robot.LabelText("GameOverScreen/Banner/MainText"),
              won ? "You're hired!" : "You didn't make the cut!");
    const std::string line = player.PrimarySquire()->Name() + ": " + std::to_string(TotalOf(player));
    EXPECT_EQ(robot.LabelText("GameOverScreen/Leaderboard/Lines/Line1"), line);
    EXPECT_FALSE(robot.IsVisible("GameOverScreen/Leaderboard/Lines/Line2"));
}

// At every frame of the reveal the running count is 0 or the sum of the labels shown so far: it
// never runs ahead of what the player has seen, and it ends on the score itself.
TEST_F(EndScreensTest, TheRunningCountIsTheSumOfTheLabelsShownSoFar) {
    PlayToScoring(1);
    Bagwright::Data::Player& player = Active();
    ASSERT_FALSE(Scoring().TableauPoints().empty());
    // A label whose fade is under way counts as shown even at alpha 0, since its points may be
    // added in the frame in which the fade begins.
    const auto shown = [](const Bagwright::UITableauPoint& point) {
        const Pellmont::UI::GroupFader* fader = point.Fader.Get();
        const Platform::UiGroup* group = fader ? fader->GetComponent<Platform::UiGroup>() : nullptr;
        return fader && (fader->IsFading() || (group && group->Alpha() > 0));
    };
    int frames = 0, counted = 0;
    for (; Scoring().Revealing() && frames < 60 * 60; ++frames) {
        robot.Step();
        // This step may have ended the reveal. The final count is compared with the score after
        // the loop, so it is not held against the labels here.
        if (!Scoring().Revealing()) break;
        float sum = 0;
        for (const auto& point : Scoring().TableauPoints()) {
            if (point && shown(*point)) sum += point->PointValue;
        }
        const float count = Scoring().ScoreboardTotalPoints;
        if (count != 0) ++counted;
        // Zero is accepted even with labels showing, which is why `counted` must later prove that
        // the count did leave zero. The small tolerance absorbs float error from fractions, such
        // as three labels of a third adding up to about 1.
        ASSERT_TRUE(count == 0 || std::abs(count - sum) < 1e-3f)
            << "frame " << frames << ": the count is " << count << " with labels of " << sum << " shown";
    }
    EXPECT_GT(counted, 0) << "the count never moved";
    // The running count is a float sum, so it is rounded before it is compared with the
    // whole-number total.
    EXPECT_EQ(std::lround(Scoring().ScoreboardTotalPoints), TotalOf(player));
}

// Leaves the first player's reveal halfway and watches the second one frame by frame. If the first
// reveal ran on, its points would push the total above what the second player's own labels can
// give.
TEST_F(EndScreensTest, ContinueDuringARevealStopsItBeforeTheNextPlayersTotal) {
    PlayToScoring(2);
    robot.Step(40);  // the first player's reveal is under way
    ASSERT_TRUE(Scoring().Revealing());
    robot.Tap("ScoringScreen/ContinueButton");
    ASSERT_TRUE(robot.WaitUntilInteractable("StartTurnScreen/StartTurnButton"));
    robot.Tap("StartTurnScreen/StartTurnButton");
    ASSERT_TRUE(robot.WaitForState(GameState::PlayerScoring));
    Bagwright::Data::Player& second = Active();
    // Player numbers start at 0, so 1 is the second player.
    ASSERT_EQ(Bagwright::BoardManager::Instance()->GetPlayerNumber(&second), 1);
    // Only this player's labels add to the total: it never passes the sum of their gains.
    float gains = 0;
    // Negative labels are left out, as the total may pass through a higher value before they lower
    // it. Labels of 3, 2 and -1 end on 4 but may reach 5 on the way, so the limit is 5.
    for (const auto& point : Scoring().TableauPoints()) gains += std::max(0.0f, point->PointValue);
    float highest = 0;
    ASSERT_TRUE(robot.WaitUntil("the reveal to end", [&] {
        // The condition also does the measuring: each time it is asked it keeps the highest total
        // so far, so an overshoot is caught even if the total comes down again before the end.
        highest = std::max(highest, Scoring().ScoreboardTotalPoints);
        return RevealDone();
    }, 60 * 60));
    EXPECT_LE(highest, gains + 1e-3f);
    EXPECT_EQ(std::lround(Scoring().ScoreboardTotalPoints), TotalOf(second));
    ASSERT_TRUE(robot.WaitUntil("the total to land", [&] { return Shown() == TotalOf(second); }, 600));
    // Further frames after the total has landed would bring out points added late by something
    // still running.
    robot.Step(30);
    EXPECT_EQ(Shown(), TotalOf(second));
}

TEST_F(EndScreensTest, TheScoringScreenWithoutACameraStillReveals) {
    Platform::Camera* camera = Platform::Camera::Main();
    ASSERT_NE(camera, nullptr);
    PlayToScoring(1);
    // The camera goes before the second showing: the framing must find nothing and go on.
    Platform::Destroy(camera->GetGameObject());
    // Gives the destruction a frame to take effect before the screen is shown again. Showing the
    // same scoring screen a second time starts a new framing and a new reveal.
    robot.Step();
    Bagwright::UIScreensManager::Instance()->ChangeScreen(*Game().gameEndTableau);
    ASSERT_TRUE(robot.WaitUntil("the reveal to end", [&] { return RevealDone(); }, 60 * 60));
    EXPECT_EQ(std::lround(Scoring().ScoreboardTotalPoints), TotalOf(Active()));
}

// The order matters: the drag has to come while the reveal is still running, because the tap
// afterwards ends it and nothing would be left for the drag to disturb.
TEST_F(EndScreensTest, ATapOnTheTableEndsTheRevealAtOnceADragDoesNot) {
    PlayToScoring(1);
    robot.Step(20);
    ASSERT_TRUE(Scoring().Revealing());
    const glm::vec2 table{270, 480};
    robot.Drag(table, table + glm::vec2(0, 200));
    EXPECT_TRUE(Scoring().Revealing()) << "a drag pans the table; it must not end the reveal";
    robot.Tap(table);
    EXPECT_FALSE(Scoring().Revealing());
    // Compared exactly, while a reveal left to run is compared after rounding. Cut short, the
    // total must be the score itself, with no residue from added fractions.
    EXPECT_EQ(Scoring().ScoreboardTotalPoints, float(TotalOf(Active())));
    // Two frames are too few for counting up step by step to pass as a jump, unlike the long wait
    // the other tests allow the display.
    robot.Step(2);
    EXPECT_EQ(Shown(), TotalOf(Active())) << "the total jumps to its end";
    EXPECT_EQ(Scoring().scoreboard->Counter(), 0.0f);
    robot.Step(60);  // the fades run out
    // Labels whose turn had not yet come when the tap fell must have faded in too, not just the
    // one that was being revealed.
    for (const auto& point : Scoring().TableauPoints()) {
        EXPECT_EQ(point->GetGameObject().GetComponent<Platform::UiGroup>()->Alpha(), 1.0f)
            << point->Text->Text() << " not shown";
    }
    // QuestScore is not in the list because this game is played without a quest.
    for (const char* total : {"AdjacentScore", "ItemScore", "JunkScore"}) {
        EXPECT_EQ(robot.Find(std::string("ScoringScreen/Categories/") + total)->GetComponent<Platform::UiGroup>()->Alpha(),
                  1.0f)
            << total;
    }
    // Asked again after the fades, so that nothing which ran during them has moved the total.
    EXPECT_EQ(Shown(), TotalOf(Active()));
    robot.Tap("ScoringScreen/ContinueButton");
    EXPECT_TRUE(robot.WaitForState(GameState::GameOver));
}

struct Framing {
    const char* name;
    glm::ivec2 screen;
    /// Where the player's further cards lie, world units (the first lies at the origin; the
    /// table keeps every card within two of it).
    std::vector<glm::vec2> cards;
};
// GoogleTest finds this overload by the argument's type and prints the case's name in messages
// instead of the raw bytes of the struct. It has to stay in the same namespace as the type.
void PrintTo(const Framing& f, std::ostream* os) { *os << f.name; }

class ScoringFraming : public EndScreensTest, public ::testing::WithParamInterface<Framing> {};

TEST_P(ScoringFraming, FramesEveryCardBetweenThePanelsAndContinue) {
    // The size is set before the game is played, so the screens are shown at it from the start.
    Platform::Screen::Set(GetParam().screen.x, GetParam().screen.y, 160);
    PlayToScoring(1);
    Bagwright::Data::Player& player = Active();
    // The starting card the setup above leaves unplaced is no part of the tableau.
    if (auto* held = dynamic_cast<Bagwright::Card*>(Bagwright::SelectionManager::Instance()->Current())) {
        // The card is deselected before it is destroyed, so the selection does not go on holding a
        // card that is gone.
        held->Deselect();
        Platform::Destroy(held->GetGameObject());
    }
    // Framing depends on where the cards lie, not on what they show, so the first card of the
    // content stands in for all the further ones.
    const Bagwright::Data::Card& data = *content->All<Bagwright::Data::Card>().front();
    for (glm::vec2 at : GetParam().cards) {
        Bagwright::Card* card = Bagwright::CardFactory::Instance()->CreateCard(data, false);
        ASSERT_NE(card, nullptr);
        card->GetTransform().SetPosition({at.x, at.y, card->GetTransform().Position().z});
        // Position alone is not enough: the bag is what the loop below goes through, so a card has
        // to be added to it to count as the player's.
        player.AddToBag(*card);
    }
    // The screen was first shown before the further cards existed. Showing it again makes the
    // camera frame the bag as it is now.
    Bagwright::UIScreensManager::Instance()->ChangeScreen(*Game().gameEndTableau);
    robot.Step(90);  // the camera glides there
    // The free band runs from the top edge of the button to the bottom edge of the panel. A button
    // spanning 20 to 80 and a panel spanning 700 to 900 leave 80 to 700 for the cards.
    const float low = SpanOf("ScoringScreen/ContinueButton").y;
    const float high = SpanOf("ScoringScreen/Categories").x;
    for (const auto& ref : player.CardsInBag()) {
        const auto* card = dynamic_cast<Bagwright::Card*>(ref.Get());
        ASSERT_NE(card, nullptr);
        const Platform::Bounds b = card->Collider()->GetBounds();
        EXPECT_TRUE(OnScreenBetween(b.Min, b.Max, low, high)) << card->GetName();
    }
    CheckShownScreen(std::string("end-5-scoring-framed-") + GetParam().name);
}

// The cases stretch the bag in different directions: one card alone, cards spread mainly sideways,
// cards spread mainly up and down, and four cards at the corners from -2 to 2 on both axes.
INSTANTIATE_TEST_SUITE_P(
    EndScreens, ScoringFraming,
    ::testing::Values(Framing{"PhoneOneCard", {540, 960}, {}},
                      Framing{"PhoneRow", {540, 960}, {{-2, 0}, {2, 1}}},
                      Framing{"PhoneColumn", {540, 960}, {{0, 2}, {1, -2}}},
                      Framing{"TabletSpread", {768, 1024}, {{2, 2}, {-2, -2}, {2, -2}, {-2, 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The help opens as a modal over the scoring screen. Closing it has to leave the game in
// PlayerScoring, with the flow neither advanced nor restarted.
TEST_F(EndScreensTest, TheScoringScreensHelpExplainsScoring) {
    PlayToScoring(1);
    robot.Tap("ScoringScreen/HelpButton");
    const Bagwright::UIScreensManager& screens = *Bagwright::UIScreensManager::Instance();
    ASSERT_NE(screens.ShownInfo(), nullptr);
    EXPECT_EQ(screens.ShownInfo()->GetName(), "info_scoring");
    ASSERT_NE(screens.CurrentModal(), nullptr);
    robot.Tap("InfoModal/CloseButton");
    EXPECT_EQ(screens.CurrentModal(), nullptr);
    EXPECT_EQ(Game().State(), GameState::PlayerScoring);
}

// The totals a player scored read in the order they are counted, left to right and row by row,
// with no gap where a category scored nothing.
TEST_F(EndScreensTest, TheCategoryTotalsReadInTheOrderTheyAreCounted) {
    PlayToScoring(1);
    robot.Tap("ScoringScreen/Categories");  // ends the reveal
    ASSERT_TRUE(robot.WaitUntil("the reveal done", [&] { return RevealDone(); }));
    std::vector<std::string> read;
    std::vector<glm::vec2> at;
    for (const char* name : {"AdjacentScore", "ItemScore", "JunkScore", "QuestScore"}) {
        // A missing label and an empty one are treated alike here: the category scored nothing and
        // takes no part in the order.
        const std::string text = robot.LabelText(std::string("ScoringScreen/Categories/") + name).value_or("");
        if (text.empty()) continue;
        read.push_back(text);
        const auto corners = robot.Find(std::string("ScoringScreen/Categories/") + name)
                                 ->GetComponent<Platform::UiRect>()->WorldCorners();
        // Left edge and top edge, the two values that decide reading order.
        at.emplace_back(corners[0].x, corners[2].y);
    }
    ASSERT_GE(read.size(), 2u) << "the fixture scores two categories at least";
    // The fallback is deliberately not empty: if the label were missing, "x" would fail the check
    // instead of passing for a category without points.
    EXPECT_TRUE(robot.LabelText("ScoringScreen/Categories/AdjacentScore").value_or("x").empty())
        << "the fixture scores no pairs, so the first place is not theirs";
    for (size_t i = 1; i < at.size(); ++i) {
        // Tops less than one pixel apart make one row, where the next total must lie further
        // right. Otherwise it must lie lower, and y grows upwards: (40, 300) then (200, 300) share
        // a row, and (40, 260) starts the next.
        const bool sameRow = std::abs(at[i].y - at[i - 1].y) < 1;
        EXPECT_TRUE(sameRow ? at[i].x > at[i - 1].x : at[i].y < at[i - 1].y)
            << read[i] << " reads before " << read[i - 1];
    }
    const auto panel = robot.Find("ScoringScreen/Categories")->GetComponent<Platform::UiRect>()->WorldCorners();
    // The pairs category comes first in the order and is empty here, so the first filled total has
    // to move up into its place on the left.
    EXPECT_LT(at[0].x, (panel[0].x + panel[2].x) / 2) << read[0] << " stands first, on the left";
}

// Game over with two and three players: on different totals the headline names the top scorer;
// on equal top totals it says it is a tie and shows every tied player's portrait. Either way the
// leaderboard runs from the highest total down.
struct Table {
    int players;
    /// -1: every player lays both cards beside each other.
    int leader;
    /// Players on the top total, as these deals come out.
    size_t tied;
};
void PrintTo(const Table& t, std::ostream* os) { *os << t.players << " players, leader " << t.leader; }

class GameOverTables : public EndScreensTest, public ::testing::WithParamInterface<Table> {};

TEST_P(GameOverTables, TheHeadlineNamesTheTopScorerOrTheTieAndTheLeaderboardRunsHighestFirst) {
    const Table& c = GetParam();
    PlayToScoring(c.players, nullptr, nullptr, c.leader);
    // Each player has a scoring screen and the device changes hands between them: three players
    // mean three taps on Continue and two hand-overs.
    for (int i = 0; i < c.players; ++i) {
        ASSERT_TRUE(robot.WaitUntilInteractable("ScoringScreen/ContinueButton"));
        robot.Tap("ScoringScreen/ContinueButton");
        if (i < c.players - 1) {
            ASSERT_TRUE(robot.WaitUntilInteractable("StartTurnScreen/StartTurnButton"));
            robot.Tap("StartTurnScreen/StartTurnButton");
        }
    }
    ASSERT_TRUE(robot.WaitForState(GameState::GameOver));
    robot.Step(2);
    std::vector<std::pair<int, const Bagwright::Data::Squire*>> table;
    for (int p = 0; p < c.players; ++p) {
        // Looked up by seat, since the active player at game over is just one of them.
        Bagwright::Data::Player& player = *Bagwright::BoardManager::Instance()->GetPlayer(p);
        table.emplace_back(TotalOf(player), player.PrimarySquire());
    }
    // The sort is stable, so tied players stay in seat order. The leaderboard lines are compared
    // by name as well as by total, which makes that order part of what is checked.
    std::stable_sort(table.begin(), table.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    const size_t tied = size_t(std::count_if(table.begin(), table.end(), [&](const auto& e) { return e.first == table[0].first; }));
    // The cases rely on how the fixture's cards happen to score. If that changes, the test stops
    // here instead of checking the wrong headline for the table.
    ASSERT_EQ(tied, c.tied) << "the deal no longer gives the table it stands for";
    const std::string headline = robot.LabelText("GameOverScreen/Banner/MainText").value_or("");
    std::vector<const Platform::Image*> portraits;
    // The screen holds a fixed set of portrait images. An entry may be empty, and those not needed
    // are inactive, so the active ones are the portraits on show.
    for (const auto& image : GameOver().squireImages) {
        if (image && image->GetGameObject().ActiveInHierarchy()) portraits.push_back(image.Get());
    }
    if (tied == 1) {
        EXPECT_EQ(headline, table[0].second->Name() + " wins!");
        EXPECT_EQ(portraits.size(), 1u);
    } else {
        EXPECT_EQ(headline, "It's a tie!");
        EXPECT_EQ(portraits.size(), tied) << "a portrait for every tied player";
    }
    for (int line = 0; line < c.players; ++line) {
        const std::string path = "GameOverScreen/Leaderboard/Lines/Line" + std::to_string(line + 1);
        EXPECT_EQ(robot.LabelText(path),
                  table[size_t(line)].second->Name() + ": " + std::to_string(table[size_t(line)].first))
            << path;
    }
}

// A leader gives one winner; all beside each other, two players of this deal tie.
INSTANTIATE_TEST_SUITE_P(Tables, GameOverTables,
                         ::testing::Values(Table{2, 1, 1}, Table{3, 2, 1}, Table{3, 0, 1}, Table{2, -1, 2},
                                           Table{3, -1, 1}),
                         [](const auto& info) {
                             // GoogleTest allows letters, digits and underscores in these names,
                             // so -1 with its minus sign is written as "level". Table{3, -1, 1}
                             // becomes "3_players_level"; the pairs of players and leader must
                             // differ, or two names would clash.
                             return std::to_string(info.param.players) + "_players_" +
                                    (info.param.leader < 0 ? std::string("level")
                                                           : "leader_" + std::to_string(info.param.leader));
                         });

TEST_F(EndScreensTest, TheLeaderboardShowsWhatFitsWhenPlayersOutnumberItsLines) {
    PlayToScoring(3);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(robot.WaitUntilInteractable("ScoringScreen/ContinueButton"));
        robot.Tap("ScoringScreen/ContinueButton");
        if (i < 2) {
            ASSERT_TRUE(robot.WaitUntilInteractable("StartTurnScreen/StartTurnButton"));
            robot.Tap("StartTurnScreen/StartTurnButton");
        }
    }
    ASSERT_TRUE(robot.WaitForState(GameState::GameOver));
    Bagwright::UIGameOverScreen& screen = GameOver();
    // Leaves the screen two lines for three players. UpdateUI then has to stop at the lines it has
    // and not reach for a third.
    screen.leaderboardText.resize(2);
    screen.UpdateUI();
    EXPECT_TRUE(robot.IsVisible("GameOverScreen/Leaderboard/Lines/Line1"));
    EXPECT_TRUE(robot.IsVisible("GameOverScreen/Leaderboard/Lines/Line2"));
}

struct QuestEnd {
    const char* quest;
    /// How the game-over line goes on after the points.
    const char* says;
};
void PrintTo(const QuestEnd& c, std::ostream* os) { *os << c.quest; }

class QuestEnds : public EndScreensTest, public ::testing::WithParamInterface<QuestEnd> {};

// Every kind of quest ends on a line that says how it went, and its details then show the
// attempt: for a quest that counts items, the items and the points.
TEST_P(QuestEnds, TheGameOverSaysWhatTheQuestCountedAndTheDetailsKeepIt) {
    const QuestEnd& c = GetParam();
    PlayToScoring(1, nullptr, c.quest);
    ASSERT_TRUE(robot.WaitUntilInteractable("ScoringScreen/ContinueButton"));
    // Read before the game is left, because the details are checked after a restart, when this
    // player's score can no longer be asked for.
    const int total = TotalOf(Active());
    robot.Tap("ScoringScreen/ContinueButton");
    ASSERT_TRUE(robot.WaitForState(GameState::GameOver));
    robot.Step(2);
    const std::string line = robot.LabelText("GameOverScreen/Leaderboard/Lines/Line1").value_or("");
    EXPECT_TRUE(robot.IsVisible("GameOverScreen/Leaderboard/Lines/Line1"));
    // Searching backwards from position 0 makes this a test of the beginning. The slash belongs to
    // it: with a total of 12, "Earned 12/" does not match a line that begins "Earned 120/".
    EXPECT_EQ(line.rfind("Earned " + std::to_string(total) + "/", 0), 0u) << line;
    EXPECT_NE(line.find(c.says), std::string::npos) << line;

    // The cast is null for a quest that does not count items, so `items` also selects which kind
    // of details to expect below.
    const auto* items = dynamic_cast<const Bagwright::Data::MinItemTypeQuest*>(
        content->Find<Bagwright::Data::Quest>(c.quest));
    // Counted while the finished game still stands, as the restart that follows takes the player's
    // items with it.
    const int counted = items ? items->Matching(Active()) : 0;
    robot.Tap("GameOverScreen/RestartButton");
    robot.Step(2);
    robot.Tap(Bagwright::Paths::Title::Campaign);
    robot.Tap(std::string("UI/QuestListScreen/QuestList/Viewport/Content/") + c.quest);
    const std::string best = robot.LabelText("UI/QuestInfoScreen/Details/BestNumber").value_or("");
    const std::string what = robot.LabelText("UI/QuestInfoScreen/Details/BestDescription").value_or("");
    if (items) {
        EXPECT_EQ(best, std::to_string(counted));
        // The word is fixed, so this branch fits quests that count armour. A case whose quest
        // counts another type of item would need its own word.
        EXPECT_EQ(what, "armour, " + std::to_string(total) + " points");
    } else {
        EXPECT_NE(best, "N/A") << "played once";
    }
}

// The second fragment includes the full stop, so it cannot match the lines of the other two kinds,
// which go on after "points".
INSTANTIATE_TEST_SUITE_P(Kinds, QuestEnds,
                         ::testing::Values(QuestEnd{"quest_millbrook_errand", " required points in "},
                                           QuestEnd{"quest_cursed_hoard", " required points."},
                                           QuestEnd{"quest_armoury_muster", " required points with "}),
                         [](const auto& info) { return std::string(info.param.quest); });

// Before a quest is played its details have no attempt to show, whatever its kind.
TEST_F(EndScreensTest, AQuestNeverPlayedShowsNoAttempt) {
    robot.Tap(Bagwright::Paths::Title::Campaign);
    for (const char* quest : {"quest_millbrook_errand", "quest_cursed_hoard", "quest_armoury_muster"}) {
        SCOPED_TRACE(quest);
        robot.Tap(std::string("UI/QuestListScreen/QuestList/Viewport/Content/") + quest);
        // LabelText gives no value when the label is missing, and no value is not equal to any
        // string. Comparing with "" below therefore also demands that the description exists and
        // is empty.
        EXPECT_EQ(robot.LabelText("UI/QuestInfoScreen/Details/BestNumber"), "N/A");
        EXPECT_EQ(robot.LabelText("UI/QuestInfoScreen/Details/BestDescription"), "");
        // Returns to the list, where the next pass looks for its quest.
        robot.Tap("UI/QuestInfoScreen/BackButton");
    }
}

struct EndShape {
    const char* name;
    glm::ivec2 size;
};
void PrintTo(const EndShape& s, std::ostream* os) { *os << s.name; }

class UnlockBanners : public EndScreensTest, public ::testing::WithParamInterface<EndShape> {};

TEST_P(UnlockBanners, AnUnlockEarnedShowsItsBannerUnderTheResultsClearOfEverything) {
    Platform::Screen::Set(GetParam().size.x, GetParam().size.y, 160);
    PlayToScoring(1);
    // Must be set before Continue is tapped, so that it is in force when the game is judged.
    Bagwright::ScoreManager::Instance()->winScore = 0;  // this short game is a win: the first one unlocks Zizu
    robot.Tap("ScoringScreen/ContinueButton");
    ASSERT_TRUE(robot.WaitForState(GameState::GameOver));
    robot.Step(60);  // the banner fades in
    // A banner that is not in the scene gives -1, which matches neither the 1 nor the 0 expected
    // below. Absence thus cannot pass for a hidden banner.
    auto alpha = [&](const char* banner) {
        const Platform::GameObject* found = robot.Find(std::string("GameOverScreen/Unlocks/") + banner);
        return found ? found->GetComponent<Platform::UiGroup>()->Alpha() : -1.0f;
    };
    EXPECT_EQ(alpha("ZizuBanner"), 1.0f);
    EXPECT_EQ(alpha("GlimmerfallBanner"), 0.0f) << "only what was earned";
    const std::vector<std::string> parts = {"Banner", "Portraits", "Leaderboard", "Unlocks/ZizuBanner",
                                            "DealNumber", "SameDealButton", "RestartButton"};
    // Compares each pair of the seven parts once, 21 pairs in all, by starting the inner loop
    // after the outer one.
    for (size_t i = 0; i < parts.size(); ++i) {
        const glm::vec2 a = SpanOf("GameOverScreen/" + parts[i]);
        EXPECT_GE(a.x, 0) << parts[i];
        EXPECT_LE(a.y, float(Platform::Screen::Height())) << parts[i];
        for (size_t j = i + 1; j < parts.size(); ++j) {
            const glm::vec2 b = SpanOf("GameOverScreen/" + parts[j]);
            // Just the vertical spans are compared, so the parts have to be stacked; two side by
            // side would count as overlapping. Half a pixel is forgiven: 100 to 140 and 139.7 to
            // 180 pass, as 140 <= 140.2, while a second span from 139 fails.
            EXPECT_TRUE(a.y <= b.x + 0.5f || b.y <= a.x + 0.5f) << parts[i] << " overlaps " << parts[j];
        }
    }
    CheckShownScreen(std::string("end-7-game-over-unlock-") + GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(EndScreens, UnlockBanners,
                         ::testing::Values(EndShape{"Phone", {540, 960}}, EndShape{"Tablet", {768, 1024}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The headline names the winner's squire: the longest name shipped still fits the banner.
TEST_F(EndScreensTest, TheHeadlineFitsTheBannerForTheLongestSquireName) {
    const Bagwright::Data::Squire* longest = nullptr;
    for (const Bagwright::Data::Squire* s : content->All<Bagwright::Data::Squire>()) {
        // Length is that of the name's string; among equally long names the first one found stays.
        if (!longest || s->Name().size() > longest->Name().size()) longest = s;
    }
    ASSERT_NE(longest, nullptr);
    // Everyone gets the same squire and player 0 is the sole leader, so the headline must name a
    // winner. A tie would show a text without the name and leave nothing to measure.
    PlayToScoring(3, longest, nullptr, 0);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(robot.WaitUntilInteractable("ScoringScreen/ContinueButton"));
        robot.Tap("ScoringScreen/ContinueButton");
        if (i < 2) {
            ASSERT_TRUE(robot.WaitUntilInteractable(HandOver));
            robot.Tap(HandOver);
        }
    }
    ASSERT_TRUE(robot.WaitForState(GameState::GameOver));
    robot.Step(2);
    const Platform::TextLabel& headline = *GameOver().mainText;
    ASSERT_NE(headline.Text().find(longest->Name()), std::string::npos) << headline.Text() << " / " << longest->Name();
    const glm::vec2 needed = headline.PreferredSize();
    const glm::vec2 room = headline.Rect()->Size();
    // The headline wraps within its width: it fits when its lines fit its height.
    EXPECT_LE(needed.y, room.y) << headline.Text() << " at " << headline.FontSize() << " px";
    // And that width lies between the banner's notches (its picture's rules, 40 to 452 of 492).
    const auto text = headline.Rect()->WorldCorners();
    const auto banner = robot.Find("GameOverScreen/Banner")->GetComponent<Platform::UiRect>()->WorldCorners();
    // The margin of 40 in a picture 492 wide is scaled to the banner as drawn: at a width of 246
    // it becomes 20. The right side uses the same value, since 492 - 452 is 40 too.
    const float notch = (banner[2].x - banner[0].x) * 40 / 492;
    EXPECT_GE(text[0].x, banner[0].x + notch - 0.5f) << "the headline runs into the left notch";
    EXPECT_LE(text[2].x, banner[2].x - notch + 0.5f) << "the headline runs into the right notch";
}

TEST_F(EndScreensTest, EveryEndScreenIsLargeEnoughToPress) {
    PlayToScoring(2);
    CheckShownScreen("end-1-scoring-start");
    ASSERT_TRUE(robot.WaitUntil("the reveal to end", [&] { return RevealDone(); }, 60 * 60));
    CheckShownScreen("end-2-scoring-revealed");
    robot.Tap("ScoringScreen/ContinueButton");
    ASSERT_TRUE(robot.WaitUntilInteractable(HandOver));
    robot.Tap(HandOver);
    ASSERT_TRUE(robot.WaitForState(GameState::PlayerScoring));
    // Tapped without waiting for the second player's reveal to end, as Continue has to work in the
    // middle of one.
    robot.Tap("ScoringScreen/ContinueButton");
    ASSERT_TRUE(robot.WaitForState(GameState::GameOver));
    CheckShownScreen("end-3-game-over");
}

// ---- The counting total ----------------------------------------------------------------------

TEST_F(EndScreensTest, ThirdsOfAGroupAddUpToTheWholePoint) {
    Bagwright::UIScoringScreen& screen = Scoring();
    screen.ScoreboardTotalPoints = 3;
    // The float sum can fall a hair short of 4. Value() must therefore round: cutting 3.9999 down
    // would show 3 and lose the point.
    for (int i = 0; i < 3; ++i) screen.ScoreboardTotalPoints += 1.0f / 3.0f;
    EXPECT_EQ(screen.scoreboard->Value(), 4);
}

TEST_F(EndScreensTest, AJumpToTheValueDropsThePartOfAStepCounted) {
    Bagwright::UIScoringScreen& screen = Scoring();
    Bagwright::UITotalScoreboard& board = *screen.scoreboard;
    // Switches the screen on directly, with no game played, so the total is changed by this test
    // alone.
    Game().gameEndTableau->SetEnabled(true);
    robot.Step(2);
    screen.ScoreboardTotalPoints = 3;
    robot.Step();  // part of the first step counted
    // Makes sure the display really stands between two numbers; otherwise the jump below would
    // have no started step to drop.
    ASSERT_GT(board.Counter(), 0.0f);
    ASSERT_LT(board.Counter(), 1.0f);
    screen.ScoreboardTotalPoints = 0;
    // Set after the new value, so that the next frame jumps to 0 and not to the old 3. A remainder
    // left in the counter would give the following count a head start.
    board.SkipToValue = true;
    robot.Step();
    EXPECT_EQ(board.DisplayedValue(), 0);
    EXPECT_EQ(board.Counter(), 0.0f);
}

// ---- The rune screen -------------------------------------------------------------------------

class RuneScreenTest : public EndScreensTest {
protected:
    const Bagwright::Data::Item* Rune() { return sceneContent.morphRune; }
    /// Turns the first of the active player's items into a morph rune.
    Bagwright::Item& MakeRune(size_t index = 0) {
        // Collects the player's items that are tableau items, in the player's order. at() throws
        // when there are fewer than `index` + 1 of them, which GoogleTest reports as a failed
        // test.
        std::vector<Bagwright::Item*> items;
        for (const auto& ref : Active().Items())
            if (auto* item = dynamic_cast<Bagwright::Item*>(ref.Get())) items.push_back(item);
        Bagwright::Item& item = *items.at(index);
        // Changes the data of an item already laid, so its place on the card stays the same and
        // the returned reference follows it through the rune screen.
        item.SetData(*Rune());
        return item;
    }
    // Hides the base class's Shown(): in the rune tests the name means the current screen's name,
    // not the number on the scoreboard.
    std::string Shown() { return Bagwright::UIScreensManager::Instance()->CurrentScreen()->GetName(); }
    Bagwright::UIMorphRuneScreen& RuneScreen() {
        return *Scene().FindObjectOfType<Bagwright::UIMorphRuneScreen>(true);
    }
};

TEST_F(RuneScreenTest, EachUnassignedRuneIsOfferedBeforeAnyScoring) {
    ASSERT_NE(Rune(), nullptr);
    PlayToScoring(1);
    // Both runes are in place before the screen is shown again, so the one request has to lead
    // through two choices before it reaches scoring.
    Bagwright::Item& first = MakeRune(0);
    Bagwright::Item& second = MakeRune(1);
    Bagwright::UIScreensManager::Instance()->ChangeScreen(*Game().gameEndTableau);
    ASSERT_EQ(Shown(), "MorphRuneScreen");
    CheckShownScreen("end-4-morph-rune");
    EXPECT_TRUE(first.MorphChosen());
    const auto& entries = RuneScreen().ListElements();
    ASSERT_GE(entries.size(), 2u);
    // The first entry is the rune itself, which is how a player keeps it as it is.
    EXPECT_EQ(entries[0]->GetComponent<Bagwright::UISetMorphRuneButton>()->EntryItem(), Rune());
    // The second entry: the first item of the decks, by type.
    const Bagwright::Data::Item* chosen = entries[1]->GetComponent<Bagwright::UISetMorphRuneButton>()->EntryItem();
    ASSERT_NE(chosen, nullptr);
    EXPECT_NE(chosen->Type(), Bagwright::Constants::ItemType::Rune);
    // The path finds the first entry, and 80 pixels to the right of its centre lies the second.
    // The distance depends on how closely the list sets its entries.
    robot.Tap(robot.CenterOf("MorphRuneScreen/List/Entries/RuneEntry") + glm::vec2(80, 0));
    // Compares addresses: the item must now use the very data object the entry offered, not one
    // that resembles it.
    EXPECT_EQ(&first.Data(), chosen);
    EXPECT_FALSE(first.MorphChosen());
    const glm::vec3 scale = first.GetGameObject().GetComponentInChildren<Platform::SpriteRenderer>()->GetTransform().LocalScale();
    EXPECT_TRUE(std::isfinite(scale.x) && std::isfinite(scale.y)) << "a picture with no size divided by zero";
    robot.Tap("MorphRuneScreen/Head/DoneButton");
    robot.Step();
    ASSERT_EQ(Shown(), "MorphRuneScreen") << "the second rune comes next";
    // An entry whose item has no picture leaves the rune's picture at a plain scale.
    const Bagwright::Data::Item blank("blank", {});
    // Rebinds the second entry to an item without a picture. `blank` is local to this test, and
    // the tap on the first entry further down gives the rune its proper data back before the test
    // ends.
    entries[1]->GetComponent<Bagwright::UISetMorphRuneButton>()->InitButton(second, blank);
    robot.Tap(robot.CenterOf("MorphRuneScreen/List/Entries/RuneEntry") + glm::vec2(80, 0));
    const glm::vec3 plain =
        second.GetGameObject().GetComponentInChildren<Platform::SpriteRenderer>()->GetTransform().LocalScale();
    EXPECT_TRUE(std::isfinite(plain.x) && std::isfinite(plain.y)) << "a picture with no size divided by zero";
    robot.Tap(robot.CenterOf("MorphRuneScreen/List/Entries/RuneEntry"));  // back to the rune
    robot.Tap("MorphRuneScreen/Head/DoneButton");  // kept a rune
    robot.Step();
    EXPECT_EQ(Shown(), "ScoringScreen");
    EXPECT_EQ(&second.Data(), Rune());
    // Keeping the rune leaves this true, while the first one turned false when it was given
    // another item.
    EXPECT_TRUE(second.MorphChosen());
}

TEST_F(RuneScreenTest, TheRuneShowsBetweenTheTitleAndTheList) {
    PlayToScoring(1);
    Bagwright::Item& rune = MakeRune();
    Bagwright::UIScreensManager::Instance()->ChangeScreen(*Game().gameEndTableau);
    ASSERT_EQ(Shown(), "MorphRuneScreen");
    robot.Step(90);  // the camera glides there
    // A morph rune takes one cell: the cell its item stands on.
    const glm::vec3 cell = rune.GetGameObject().GetParent()->GetTransform().Position();
    // The free band here runs from the top edge of the list to the bottom edge of the head.
    EXPECT_TRUE(OnScreenBetween(cell - glm::vec3(0.5f, 0.5f, 0), cell + glm::vec3(0.5f, 0.5f, 0),
                                SpanOf("MorphRuneScreen/List").y, SpanOf("MorphRuneScreen/Head").x));
    CheckShownScreen("end-6-morph-rune-framed");
}

TEST_F(RuneScreenTest, TheListHoldsEachItemOnceAndNoOtherRune) {
    PlayToScoring(1);
    MakeRune();
    Bagwright::UIScreensManager::Instance()->ChangeScreen(*Game().gameEndTableau);
    std::vector<const Bagwright::Data::Item*> seen;
    for (const auto& entry : RuneScreen().ListElements()) {
        const Bagwright::Data::Item* item = entry->GetComponent<Bagwright::UISetMorphRuneButton>()->EntryItem();
        // Looks among the entries seen before this one, so a second appearance of an item is
        // reported at the repeat.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), item), 0) << item->GetName();
        if (item != Rune()) {
            EXPECT_NE(item->Type(), Bagwright::Constants::ItemType::Rune) << item->GetName();
        }
        seen.push_back(item);
    }
    // One more than the items of the decks, for the entry that keeps the rune.
    EXPECT_EQ(seen.size(), Bagwright::MorphRuneChoice::ItemsOfDecks().size() + 1);
}

TEST_F(RuneScreenTest, TheBotGivesTheRuneTheEntryThatScoresMost) {
    PlayToScoring(1);
    Bagwright::Item& rune = MakeRune();
    Bagwright::UIScreensManager::Instance()->ChangeScreen(*Game().gameEndTableau);
    ASSERT_EQ(Shown(), "MorphRuneScreen");
    // What each entry would leave the player with, tried the way the list offers them.
    Bagwright::ScoreManager& scores = *Bagwright::ScoreManager::Instance();
    int best = 0;
    for (const auto& element : RuneScreen().ListElements()) {
        // Applies the entry directly, without a tap. The score is a stored record, so it has to be
        // updated before the total is read for this entry.
        element->GetComponent<Bagwright::UISetMorphRuneButton>()->SetDataAndImage();
        scores.UpdatePlayerScore(Active());
        best = std::max(best, TotalOf(Active()));
    }
    // Puts the rune back through the first entry, so that the bot finds it unassigned and not
    // holding the last item tried.
    RuneScreen().ListElements().front()->GetComponent<Bagwright::UISetMorphRuneButton>()->SetDataAndImage();
    Bagwright::HeadlessPlayer& bot = Scene().CreateObject("Bot").AddComponent<Bagwright::HeadlessPlayer>();
    // The bot takes over the game where it stands, on the rune screen, and plays it on to game
    // over.
    bot.ContinueSavedGame();
    ASSERT_TRUE(robot.WaitForState(GameState::GameOver));
    EXPECT_EQ(bot.Stats().morphRunesChosen, 1);
    // The best total from trying each entry is the measure, so the bot may pick any entry that
    // reaches it when several score alike.
    EXPECT_EQ(TotalOf(Active()), best);
    EXPECT_TRUE(rune.HasData());
}

}  // namespace
