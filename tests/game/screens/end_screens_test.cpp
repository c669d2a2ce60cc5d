// The scoring reveal, the rune screen and game over, reached through the flow and worked by the
// robot's finger.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "game/data/board.h"
#include "game/data/deck.h"
#include "game/data/item.h"
#include "game/data/player.h"
#include "game/data/squire.h"
#include "game/flow/board_manager.h"
#include "game/flow/board_wizard.h"
#include "game/flow/game_manager.h"
#include "game/flow/score_manager.h"
#include "game/flow/turn_manager.h"
#include "game/scene/game_scene_fixture.h"
#include "game/screens/ui_game_over_screen.h"
#include "game/screens/ui_morph_rune_screen.h"
#include "game/screens/ui_morph_rune_selected.h"
#include "game/screens/ui_scoring_item_glow.h"
#include "game/screens/ui_scoring_screen.h"
#include "game/screens/ui_screens_manager.h"
#include "game/screens/ui_set_morph_rune_button.h"
#include "game/screens/ui_tableau_point.h"
#include "game/screens/ui_total_scoreboard.h"
#include "game/sim/headless_player.h"
#include "game/tableau/card.h"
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
#include "platform/ui/ui_rect.h"

namespace {

using Bagwright::GameState;

class EndScreensTest : public SceneTest::GameSceneFixture {
protected:
    static constexpr const char* HandOver = "StartTurnScreen/StartTurnButton";

    Bagwright::GameManager& Game() { return *Bagwright::GameManager::Instance(); }
    Bagwright::UIScoringScreen& Scoring() {
        return *Game().gameEndTableau->GetComponent<Bagwright::UIScoringScreen>();
    }
    Bagwright::UIGameOverScreen& GameOver() {
        return *Game().gameOverScreen->GetComponent<Bagwright::UIGameOverScreen>();
    }
    Bagwright::Data::Player& Active() { return *Bagwright::TurnManager::Instance()->ActivePlayer(); }
    int TotalOf(Bagwright::Data::Player& p) { return Bagwright::ScoreManager::Instance()->GetPlayerScore(p).Total(); }

    /// An ordinary game whose deck runs out once every player has laid the starting cards:
    /// the setup the setup screens would make, then the flow up to the first scoring screen.
    void PlayToScoring(int players) {
        Bagwright::BoardWizard& wizard = Bagwright::BoardWizard::Instance();
        wizard.SelectOrdinaryGame(players);
        wizard.SelectDecks(Bagwright::BoardWizard::DeckSelection::Bagwright, {sceneContent.baseDeck});
        Game().SetState(GameState::SquireSelect);
        const auto squires = content->All<Bagwright::Data::Squire>();
        for (int p = 0; p < players; ++p) {
            if (p > 0) {
                ASSERT_TRUE(robot.WaitForState(GameState::SquireSelect)) << robot.ShownScreen();
            }
            Active().Squires.emplace_back(squires[size_t(p) % squires.size()]);
            Game().SetState(GameState::InventorySelect);
            robot.Step(2);
            if (p == players - 1) {
                Bagwright::Data::Deck& deck = *Bagwright::BoardManager::Instance()->Board()->Deck;
                while (deck.Count() > 0) deck.Dequeue();
            }
            LayStartingCards();
            ASSERT_TRUE(robot.WaitUntil("the hand-over or the scoring", [&] {
                return Game().State() == GameState::PlayerScoring || robot.IsInteractable(HandOver);
            }));
            if (Game().State() != GameState::PlayerScoring) robot.Tap(HandOver);
        }
        ASSERT_TRUE(robot.WaitForState(GameState::PlayerScoring));
    }

    void LayStartingCards() {
        auto selected = [] {
            return dynamic_cast<Bagwright::Card*>(Bagwright::SelectionManager::Instance()->Current());
        };
        Bagwright::Card* first = selected();
        ASSERT_NE(first, nullptr);
        first->LockPlacement();
        Bagwright::Card* second = selected();
        if (second && second != first) {
            // Beside the first, so both cards' items count.
            glm::vec3 at = first->GetTransform().Position();
            second->GetTransform().SetPosition(at + glm::vec3(3, 0, 0));
        }
        Game().SetState(GameState::NextPlayer);
    }

    /// Every control of the shown screen is large enough for a finger; with PM_SHOTS_DIR set,
    /// the screen is also drawn there for a person to look at.
    void CheckShownScreen(const std::string& shot) {
        robot.Step(2);
        const Platform::Canvas* screen = CurrentScreen();
        ASSERT_NE(screen, nullptr);
        std::vector<Platform::Button*> buttons;
        screen->GetGameObject().GetComponentsInChildren(buttons);
        for (const Platform::Button* button : buttons) {
            const glm::vec2 size = button->GetGameObject().GetComponent<Platform::UiRect>()->Size();
            EXPECT_GE(size.x, 72) << shot << ": " << button->GetName();
            EXPECT_GE(size.y, 72) << shot << ": " << button->GetName();
        }
        if (const char* dir = std::getenv("PM_SHOTS_DIR")) {
            Platform::OffscreenRenderer renderer(540, 960, media.Services());
            renderer.Render(Scene());
            renderer.SavePng(std::filesystem::path(dir) / (shot + ".png"));
        }
    }

    int LabelsInScene() {
        return static_cast<int>(Scene().FindObjectsOfType<Bagwright::UITableauPoint>(true).size());
    }
    bool RevealDone() { return !Scoring().Revealing(); }
    int Shown() { return Scoring().scoreboard->DisplayedValue(); }
};

TEST_F(EndScreensTest, TheRevealShowsALabelPerScoredItemAndEndsOnTheScoresOwnTotal) {
    PlayToScoring(1);
    Bagwright::Data::Player& player = Active();
    const Bagwright::PlayerScore& record = Bagwright::ScoreManager::Instance()->GetPlayerScore(player);
    size_t expected = 0;
    for (const auto& e : record.Scores) expected += e.IsAdjacent ? 1 : e.Items.size();
    EXPECT_GT(expected, 0u);
    EXPECT_EQ(Scoring().TableauPoints().size(), expected);
    ASSERT_TRUE(robot.WaitUntil("the reveal to end", [&] { return RevealDone(); }, 60 * 60));
    ASSERT_TRUE(robot.WaitUntil("the total to land", [&] { return Shown() == TotalOf(player); }, 600));
    EXPECT_EQ(Scoring().scoreboard->Counter(), 0.0f);
    for (const auto& e : record.Scores) {
        if (e.Type != Bagwright::Constants::PointType::Adjacent) continue;
        for (const auto& item : e.Items) EXPECT_NE(item->GetComponent<Bagwright::UIScoringItemGlow>(), nullptr);
    }
    robot.Tap("ScoringScreen/ContinueButton");
    ASSERT_TRUE(robot.WaitForState(GameState::GameOver));
    EXPECT_EQ(LabelsInScene(), 0) << "the floating labels left over the game-over screen";
    const bool won = Bagwright::ScoreManager::Instance()->CheckPlayerWon(player);
    EXPECT_EQ(robot.LabelText("GameOverScreen/Banner/MainText"),
              won ? "You're hired!" : "You didn't make the cut!");
    const std::string line = player.PrimarySquire()->Name() + ": " + std::to_string(TotalOf(player));
    EXPECT_EQ(robot.LabelText("GameOverScreen/Leaderboard/Lines/Line1"), line);
    EXPECT_FALSE(robot.IsVisible("GameOverScreen/Leaderboard/Lines/Line2"));
}

TEST_F(EndScreensTest, ContinueDuringARevealStopsItBeforeTheNextPlayersTotal) {
    PlayToScoring(2);
    robot.Step(40);  // the first player's reveal is under way
    ASSERT_TRUE(Scoring().Revealing());
    robot.Tap("ScoringScreen/ContinueButton");
    ASSERT_TRUE(robot.WaitUntilInteractable("StartTurnScreen/StartTurnButton"));
    robot.Tap("StartTurnScreen/StartTurnButton");
    ASSERT_TRUE(robot.WaitForState(GameState::PlayerScoring));
    Bagwright::Data::Player& second = Active();
    ASSERT_EQ(Bagwright::BoardManager::Instance()->GetPlayerNumber(&second), 1);
    // Only this player's labels add to the total: it never passes the sum of their gains.
    float gains = 0;
    for (const auto& point : Scoring().TableauPoints()) gains += std::max(0.0f, point->PointValue);
    float highest = 0;
    ASSERT_TRUE(robot.WaitUntil("the reveal to end", [&] {
        highest = std::max(highest, Scoring().ScoreboardTotalPoints);
        return RevealDone();
    }, 60 * 60));
    EXPECT_LE(highest, gains + 1e-3f);
    EXPECT_EQ(std::lround(Scoring().ScoreboardTotalPoints), TotalOf(second));
    ASSERT_TRUE(robot.WaitUntil("the total to land", [&] { return Shown() == TotalOf(second); }, 600));
    robot.Step(30);
    EXPECT_EQ(Shown(), TotalOf(second));
}

TEST_F(EndScreensTest, TheScoringScreenWithoutACameraStillReveals) {
    Platform::Camera* camera = Platform::Camera::Main();
    ASSERT_NE(camera, nullptr);
    PlayToScoring(1);
    // The camera goes before the second showing: the framing must find nothing and go on.
    Platform::Destroy(camera->GetGameObject());
    robot.Step();
    Bagwright::UIScreensManager::Instance()->ChangeScreen(*Game().gameEndTableau);
    ASSERT_TRUE(robot.WaitUntil("the reveal to end", [&] { return RevealDone(); }, 60 * 60));
    EXPECT_EQ(std::lround(Scoring().ScoreboardTotalPoints), TotalOf(Active()));
}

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
    screen.leaderboardText.resize(2);
    screen.UpdateUI();
    EXPECT_TRUE(robot.IsVisible("GameOverScreen/Leaderboard/Lines/Line1"));
    EXPECT_TRUE(robot.IsVisible("GameOverScreen/Leaderboard/Lines/Line2"));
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
    robot.Tap("ScoringScreen/ContinueButton");
    ASSERT_TRUE(robot.WaitForState(GameState::GameOver));
    CheckShownScreen("end-3-game-over");
}

// ---- The counting total ----------------------------------------------------------------------

TEST_F(EndScreensTest, ThirdsOfAGroupAddUpToTheWholePoint) {
    Bagwright::UIScoringScreen& screen = Scoring();
    screen.ScoreboardTotalPoints = 3;
    for (int i = 0; i < 3; ++i) screen.ScoreboardTotalPoints += 1.0f / 3.0f;
    EXPECT_EQ(screen.scoreboard->Value(), 4);
}

TEST_F(EndScreensTest, AJumpToTheValueDropsThePartOfAStepCounted) {
    Bagwright::UIScoringScreen& screen = Scoring();
    Bagwright::UITotalScoreboard& board = *screen.scoreboard;
    Game().gameEndTableau->SetEnabled(true);
    robot.Step(2);
    screen.ScoreboardTotalPoints = 3;
    robot.Step();  // part of the first step counted
    ASSERT_GT(board.Counter(), 0.0f);
    ASSERT_LT(board.Counter(), 1.0f);
    screen.ScoreboardTotalPoints = 0;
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
        std::vector<Bagwright::Item*> items;
        for (const auto& ref : Active().Items())
            if (auto* item = dynamic_cast<Bagwright::Item*>(ref.Get())) items.push_back(item);
        Bagwright::Item& item = *items.at(index);
        item.SetData(*Rune());
        return item;
    }
    std::string Shown() { return Bagwright::UIScreensManager::Instance()->CurrentScreen()->GetName(); }
    Bagwright::UIMorphRuneScreen& RuneScreen() {
        return *Scene().FindObjectOfType<Bagwright::UIMorphRuneScreen>(true);
    }
};

TEST_F(RuneScreenTest, EachUnassignedRuneIsOfferedBeforeAnyScoring) {
    ASSERT_NE(Rune(), nullptr);
    PlayToScoring(1);
    Bagwright::Item& first = MakeRune(0);
    Bagwright::Item& second = MakeRune(1);
    Bagwright::UIScreensManager::Instance()->ChangeScreen(*Game().gameEndTableau);
    ASSERT_EQ(Shown(), "MorphRuneScreen");
    CheckShownScreen("end-4-morph-rune");
    EXPECT_NE(first.GetComponent<Bagwright::UIMorphRuneSelected>(), nullptr);
    const auto& entries = RuneScreen().ListElements();
    ASSERT_GE(entries.size(), 2u);
    EXPECT_EQ(entries[0]->GetComponent<Bagwright::UISetMorphRuneButton>()->EntryItem(), Rune());
    // The second entry: the first item of the decks, by type.
    const Bagwright::Data::Item* chosen = entries[1]->GetComponent<Bagwright::UISetMorphRuneButton>()->EntryItem();
    ASSERT_NE(chosen, nullptr);
    EXPECT_NE(chosen->Type(), Bagwright::Constants::ItemType::Rune);
    robot.Tap(robot.CenterOf("MorphRuneScreen/List/Entries/RuneEntry") + glm::vec2(80, 0));
    EXPECT_EQ(&first.Data(), chosen);
    EXPECT_EQ(first.GetComponent<Bagwright::UIMorphRuneSelected>(), nullptr);
    const glm::vec3 scale = first.GetGameObject().GetComponentInChildren<Platform::SpriteRenderer>()->GetTransform().LocalScale();
    EXPECT_TRUE(std::isfinite(scale.x) && std::isfinite(scale.y)) << "a picture with no size divided by zero";
    robot.Tap("MorphRuneScreen/Head/DoneButton");
    robot.Step();
    ASSERT_EQ(Shown(), "MorphRuneScreen") << "the second rune comes next";
    // An entry whose item has no picture leaves the rune's picture at a plain scale.
    const Bagwright::Data::Item blank("blank", {});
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
    EXPECT_NE(second.GetComponent<Bagwright::UIMorphRuneSelected>(), nullptr);
}

TEST_F(RuneScreenTest, TheListHoldsEachItemOnceAndNoOtherRune) {
    PlayToScoring(1);
    MakeRune();
    Bagwright::UIScreensManager::Instance()->ChangeScreen(*Game().gameEndTableau);
    std::vector<const Bagwright::Data::Item*> seen;
    for (const auto& entry : RuneScreen().ListElements()) {
        const Bagwright::Data::Item* item = entry->GetComponent<Bagwright::UISetMorphRuneButton>()->EntryItem();
        EXPECT_EQ(std::count(seen.begin(), seen.end(), item), 0) << item->GetName();
        if (item != Rune()) {
            EXPECT_NE(item->Type(), Bagwright::Constants::ItemType::Rune) << item->GetName();
        }
        seen.push_back(item);
    }
    EXPECT_EQ(seen.size(), RuneScreen().GetItemsFromDeck().size() + 1);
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
        element->GetComponent<Bagwright::UISetMorphRuneButton>()->SetDataAndImage();
        scores.UpdatePlayerScore(Active());
        best = std::max(best, TotalOf(Active()));
    }
    RuneScreen().ListElements().front()->GetComponent<Bagwright::UISetMorphRuneButton>()->SetDataAndImage();
    Bagwright::HeadlessPlayer& bot = Scene().CreateObject("Bot").AddComponent<Bagwright::HeadlessPlayer>();
    bot.ContinueSavedGame();
    ASSERT_TRUE(robot.WaitForState(GameState::GameOver));
    EXPECT_EQ(bot.Stats().morphRunesChosen, 1);
    EXPECT_EQ(TotalOf(Active()), best);
    EXPECT_TRUE(rune.HasData());
}

}  // namespace
