// The setup screens, walked as a player walks them: by taps on the title, the menus and the
// summary, into the squire carousel and on to the first starting card.
#include <gtest/gtest.h>

#include "game/audio/audio_manager.h"
#include "game/data/board.h"
#include "game/data/info.h"
#include "game/data/deck.h"
#include "game/data/player.h"
#include "game/data/quest.h"
#include "game/flow/board_manager.h"
#include "game/flow/board_wizard.h"
#include "game/flow/game_deal.h"
#include "game/flow/game_manager.h"
#include "game/flow/score_manager.h"
#include "game/flow/turn_manager.h"
#include "game/scene/game_scene_fixture.h"
#include "game/scene/screen_paths.h"
#include "game/scene/setup_walk.h"
#include "game/screens/ui_player_inventory.h"
#include "game/screens/ui_screens_manager.h"
#include "platform/scene/game_object.h"
#include "platform/ui/animation_controller.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text_label.h"
#include "support/case_name.h"

namespace SceneTest {
namespace {

using Bagwright::GameState;

// Each test gets its own instance, so the helpers keep no state and read the live scene at each
// call. The parameterised fixtures further down derive from this class to use the same helpers.
class SetupScreens : public GameSceneFixture {
protected:
    // A missing text reads "(none)" and never "", so a check for a blank label cannot pass because
    // the label itself was not found.
    std::string Text(const std::string& path) { return robot.LabelText(path).value_or("(none)"); }
    // `name` is one path segment below "UI/". A screen that is not found counts as not shown, so a
    // misspelt name would satisfy an EXPECT_FALSE; an object that is found must carry a Canvas.
    bool CanvasShown(const std::string& name) {
        Platform::GameObject* screen = robot.Find("UI/" + name);
        return screen && screen->GetComponent<Platform::Canvas>()->Enabled();
    }
    // False at the first missing link: no inventory, no rune slot, a slot without its object, or
    // an object switched off by itself or by a parent.
    bool RuneCounterShown() {
        const auto* inventory = Scene().FindObjectOfType<Bagwright::UIPlayerInventory>(true);
        const auto* slot = inventory ? inventory->SlotOf(Bagwright::Constants::ItemType::Rune) : nullptr;
        return slot && slot->slot && slot->slot->ActiveInHierarchy();
    }
    // The index counts from zero, so Player(0) is the one the screens call "Player 1". Null when
    // there is no board manager.
    Bagwright::Data::Player* Player(int index) {
        Bagwright::BoardManager* boards = Bagwright::BoardManager::Instance();
        return boards ? boards->GetPlayer(index) : nullptr;
    }
    /// The player has recruited and the first starting card waits to be laid.
    void ExpectOnFirstStartingCard(int player, size_t squires) {
        // An ASSERT in a helper returns from the helper alone; the test that called it runs on
        // with the failure recorded.
        ASSERT_TRUE(robot.WaitForState(GameState::CardPlacement).Ok());
        Bagwright::Data::Player* p = Player(player);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(Bagwright::TurnManager::Instance()->ActivePlayer(), p);
        EXPECT_EQ(p->Squires.size(), squires);
        EXPECT_TRUE(p->IsPlacingStartingCards);
        EXPECT_EQ(p->StartingCards.size(), 1u) << "one card laid now, the other once it is placed";
        EXPECT_FALSE(CanvasShown("ConfirmScreen"));
    }
};

TEST_F(SetupScreens, OnePlayerWalksFromTheTitleToTheFirstStartingCard) {
    // The braces give players, decks and stacking, in that order.
    WalkToSummary(robot, {1, Decks::Base, false});
    EXPECT_EQ(Text(Bagwright::Paths::Summary::Players), "1 Player");
    EXPECT_EQ(Text(Bagwright::Paths::Summary::Variant), "Single Squire");
    EXPECT_EQ(Text(Bagwright::Paths::Summary::HowToWin), "Earn 25 pts to get hired!");
    EXPECT_TRUE(robot.IsVisible(Bagwright::Paths::Summary::BasePicture));
    EXPECT_FALSE(robot.IsVisible(Bagwright::Paths::Summary::BothPicture));
    StartFromSummary(robot, 1);
    // Blank, not "(none)": the indicator exists but has nothing to count when only one squire is
    // recruited.
    EXPECT_EQ(Text("UI/SquireSelectScreen/StackingIndicator"), "");
    const Bagwright::Data::Squire* shown = RecruitShownSquire(robot);
    ASSERT_NE(shown, nullptr);
    ExpectOnFirstStartingCard(0, 1);
    // Compared by address: the player must hold the very squire whose portrait was enlarged, not
    // one that merely looks the same.
    EXPECT_EQ(Player(0)->Squires.front().Get(), shown);
    // The game dealt from the seed the run was given.
    ASSERT_TRUE(Bagwright::GameDeal::Instance()->Current());
    EXPECT_EQ(Bagwright::GameDeal::Instance()->Current()->seed, 5u);
}

TEST_F(SetupScreens, ThreePlayersStackingEachRecruitTwoSquiresTheSecondWithoutTheFirst) {
    // Needed although only the base deck is played, because the two-squire choice stays locked
    // until the expansion is earned.
    UnlockExpansion();
    WalkToSummary(robot, {3, Decks::Base, true});
    EXPECT_EQ(Text(Bagwright::Paths::Summary::Players), "3 Players");
    EXPECT_EQ(Text(Bagwright::Paths::Summary::HowToWin), "Beat your opponents to get hired!");
    EXPECT_EQ(Text(Bagwright::Paths::Summary::Variant), "Squire Stacking Variant");
    // Start is tapped here instead of through StartFromSummary, which would press the hand-over's
    // button before its texts could be checked.
    robot.Tap(Bagwright::Paths::Summary::Start);
    ASSERT_TRUE(robot.WaitUntilInteractable("UI/StartTurnScreen/StartTurnButton").Ok());
    EXPECT_EQ(Text("UI/StartTurnScreen/PlayerText"), "Player 1");
    EXPECT_FALSE(robot.IsVisible("UI/StartTurnScreen/PortraitFrame")) << "no squire yet, no empty frame";
    EXPECT_EQ(Text("UI/StartTurnScreen/SquireName"), "Recruit your squire");
    robot.Tap("UI/StartTurnScreen/StartTurnButton");
    ASSERT_TRUE(robot.WaitForState(GameState::SquireSelect).Ok());
    EXPECT_EQ(Text("UI/SquireSelectScreen/StackingIndicator"), "Selecting squire #1");
    const Bagwright::Data::Squire* first = RecruitShownSquire(robot);
    ASSERT_NE(first, nullptr);
    // The changed indicator marks the second carousel. Reading the portraits earlier could still
    // find those of the first choice, with the recruited squire among them.
    robot.WaitUntil("the second choice", [&] { return Text("UI/SquireSelectScreen/StackingIndicator") ==
                                                      "Selecting squire #2"; });
    // Six base squires for three players of two: the pool is not doubled, so the first choice
    // is not offered again.
    for (const Bagwright::Data::Squire* s : CarouselSquires(robot)) EXPECT_NE(s, first);
    const Bagwright::Data::Squire* second = RecruitShownSquire(robot);
    // The first player goes on to a starting card right after the second recruit, while the two
    // others have not chosen a squire yet.
    ExpectOnFirstStartingCard(0, 2);
    EXPECT_EQ(Player(0)->Squires[0].Get(), first);
    EXPECT_EQ(Player(0)->Squires[1].Get(), second);
}

TEST_F(SetupScreens, ACampaignQuestStartsFromItsDetails) {
    robot.Tap(Bagwright::Paths::Title::Campaign);
    // A row is named after its quest and is itself the button; its title, description and badge
    // are children, reached by appending to this path.
    const std::string firstRow = "UI/QuestListScreen/QuestList/Viewport/Content/quest_millbrook_errand";
    EXPECT_EQ(Text(firstRow + "/Title"), "The Millbrook Errand");
    EXPECT_EQ(Text(firstRow + "/Description"), "15 points, fewest turns");
    EXPECT_FALSE(robot.IsVisible(firstRow + "/Badge"));
    robot.Tap(firstRow);
    EXPECT_EQ(Text("UI/QuestInfoScreen/Heading"), "The Millbrook Errand");
    // No quest has been played in this test, so the best result shows its placeholder and the line
    // describing it stays blank.
    EXPECT_EQ(Text("UI/QuestInfoScreen/Details/BestNumber"), "N/A");
    EXPECT_EQ(Text("UI/QuestInfoScreen/Details/BestDescription"), "");
    EXPECT_TRUE(robot.IsVisible("UI/QuestInfoScreen/Details/Medals/GoldHolder/Condition"));
    robot.Tap("UI/QuestInfoScreen/StartQuestButton");
    robot.WaitForState(GameState::SquireSelect);
    RecruitShownSquire(robot);
    ExpectOnFirstStartingCard(0, 1);
    const Bagwright::Data::Board* board = Bagwright::BoardManager::Instance()->Board();
    ASSERT_TRUE(board->Quest);
    EXPECT_EQ(board->Quest->DisplayName(), "The Millbrook Errand");
}

// A single game's choices, backed out of on the summary, are not the campaign's: the quest
// offers the base squires and one recruit, with the base music.
TEST_F(SetupScreens, ASingleGameBackedOutOfLeavesNothingInTheCampaign) {
    // Both the two-set deck and the stacking variant are locked without this, and the walk below
    // needs to choose them.
    UnlockExpansion();
    WalkToSummary(robot, {2, Decks::Both, true});
    // The screens are listed in the reverse of the order the walk opened them, as each back button
    // can be tapped only while its own screen is up. Four taps led to the summary, so four lead
    // back to the title.
    for (const char* screen : {"ConfirmScreen", "StackingScreen", "DeckSelectScreen", "PlayerCountScreen"})
        robot.Tap(std::string("UI/") + screen + "/BackButton");
    ASSERT_TRUE(CanvasShown("TitleScreen"));
    robot.Tap(Bagwright::Paths::Title::Campaign);
    robot.Tap("UI/QuestListScreen/QuestList/Viewport/Content/quest_millbrook_errand");
    robot.Tap("UI/QuestInfoScreen/StartQuestButton");
    ASSERT_TRUE(robot.WaitForState(GameState::SquireSelect).Ok());
    // The abandoned game asked for two squires; a leftover of that choice would show "Selecting
    // squire #1" here.
    EXPECT_EQ(Text("UI/SquireSelectScreen/StackingIndicator"), "");
    for (const Bagwright::Data::Squire* s : CarouselSquires(robot))
        EXPECT_EQ(s->Set(), Bagwright::Constants::Set::BagwrightBase) << s->GetName();
    EXPECT_EQ(Bagwright::AudioManager::Instance()->audioSource->Clip()->GetName(), "music_gameplay");
    RecruitShownSquire(robot);
    ExpectOnFirstStartingCard(0, 1);
    EXPECT_FALSE(RuneCounterShown());

    // And the other way: a quest's choices are not the next single game's.
    Bagwright::GameManager::Instance()->GetScene().Reload();
    // The reloaded scene gets two frames to come up before its title is tapped.
    robot.Step(2);
    robot.Tap(Bagwright::Paths::Title::Campaign);
    robot.DragBy("UI/QuestListScreen/QuestList", {0, 700}, 20);  // the last quest
    robot.Step(60);
    robot.Tap("UI/QuestListScreen/QuestList/Viewport/Content/quest_grand_tally");
    // The quest is chosen but never started. It deals both sets, so a leftover would show in the
    // summary's picture, in its goal or as a quest on the board, which the checks below look at in
    // turn.
    robot.Tap("UI/QuestInfoScreen/BackButton");
    robot.Tap("UI/QuestListScreen/BackButton");
    WalkToSummary(robot, {1, Decks::Base, false});
    EXPECT_TRUE(robot.IsVisible(Bagwright::Paths::Summary::BasePicture));
    EXPECT_EQ(Text(Bagwright::Paths::Summary::HowToWin), "Earn 25 pts to get hired!");
    StartFromSummary(robot, 1);
    EXPECT_FALSE(Bagwright::BoardManager::Instance()->Board()->Quest);
}

// The Grand Tally deals both sets, and plays as a game of both sets does: squires of both,
// the rune counter and the expansion's music.
TEST_F(SetupScreens, TheGrandTallyPlaysAsAGameOfBothSets) {
    // The Grand Tally's row opens its details only once the expansion is earned; before that a tap
    // merely explains the lock.
    UnlockExpansion();
    robot.Tap(Bagwright::Paths::Title::Campaign);
    robot.DragBy("UI/QuestListScreen/QuestList", {0, 700}, 20);  // the last quest
    robot.Step(60);
    robot.Tap("UI/QuestListScreen/QuestList/Viewport/Content/quest_grand_tally");
    robot.Tap("UI/QuestInfoScreen/StartQuestButton");
    ASSERT_TRUE(robot.WaitForState(GameState::SquireSelect).Ok());
    // The loop sets one flag per portrait, and a squire of any set but Glimmerfall counts as base.
    // The order and number of the portraits do not matter, only that each flag is raised at least
    // once.
    bool base = false, expansion = false;
    for (const Bagwright::Data::Squire* s : CarouselSquires(robot))
        (s->Set() == Bagwright::Constants::Set::Glimmerfall ? expansion : base) = true;
    EXPECT_TRUE(base && expansion) << "the squires of both sets are offered";
    EXPECT_EQ(Bagwright::AudioManager::Instance()->audioSource->Clip()->GetName(), "music_gameplay_glimmerfall");
    RecruitShownSquire(robot);
    ExpectOnFirstStartingCard(0, 1);
    EXPECT_TRUE(RuneCounterShown());
    // The deck screen was never visited, so this selection can only come from the quest.
    EXPECT_EQ(Bagwright::BoardWizard::Instance().SelectedDecks, Bagwright::BoardWizard::DeckSelection::Both);
}

TEST_F(SetupScreens, TheExpansionAloneWithFourPlayersSharesItsThreeSquires) {
    UnlockExpansion();
    WalkToSummary(robot, {4, Decks::Expansion, false});
    // As if the three others had recruited every expansion squire before this carousel.
    const auto& players = *Bagwright::BoardWizard::Instance().Players;
    const std::vector<std::string> names = {"ysolde_glimmerhand", "corvin_deepdelve", "nettle"};
    // The offset leaves players[0] without a squire, as that player recruits first: names 0, 1 and
    // 2 go to players 1, 2 and 3.
    for (size_t i = 0; i < names.size(); ++i)
        players[i + 1]->Squires.emplace_back(content->Find<Bagwright::Data::Squire>(names[i]));
    StartFromSummary(robot, 4);
    // The set has three squires, so eight or more portraits mean that squires are repeated, and
    // that those already taken are still offered.
    EXPECT_GE(CarouselSquires(robot).size(), 8u);
    const Bagwright::Data::Squire* shown = RecruitShownSquire(robot);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Set(), Bagwright::Constants::Set::Glimmerfall);
    ExpectOnFirstStartingCard(0, 1);
}

// Each setup screen's "?" opens the help page about what it shows.
TEST_F(SetupScreens, EachScreensHelpOpensThePageThatFitsIt) {
    // Opens a help page, notes its name and closes it again, so that the next tap reaches the
    // screen beneath. The name counts only while the modal is visible; otherwise a page remembered
    // from an earlier call could pass for the new one.
    const auto page = [&](const std::string& help) {
        robot.Tap(help);
        const Bagwright::Data::Info* info = Bagwright::UIScreensManager::Instance()->ShownInfo();
        const std::string name = info && CanvasShown("InfoModal") ? info->GetName() : "(no help shown)";
        robot.Tap("UI/InfoModal/CloseButton");
        return name;
    };
    EXPECT_EQ(page(Bagwright::Paths::Title::Help), "info_how_to_play");
    robot.Tap(Bagwright::Paths::Title::Campaign);
    // The quest list and the quest details share one page, so the same name is expected from both.
    EXPECT_EQ(page("UI/QuestListScreen/HelpButton"), "info_quests");
    robot.Tap("UI/QuestListScreen/QuestList/Viewport/Content/quest_millbrook_errand");
    EXPECT_EQ(page("UI/QuestInfoScreen/HelpButton"), "info_quests");
    robot.Tap("UI/QuestInfoScreen/StartQuestButton");
    ASSERT_TRUE(robot.WaitForState(GameState::SquireSelect).Ok());
    EXPECT_EQ(page("UI/SquireSelectScreen/HelpButton"), "info_squires");
}

TEST_F(SetupScreens, TheBackArrowReturnsOneScreenAtATime) {
    robot.Tap(Bagwright::Paths::Title::SingleGame);
    robot.Tap(Bagwright::Paths::PlayerCount::Players(2));
    // Each screen is checked on the way, so a back arrow that jumped straight to the title would
    // fail here and not go unnoticed at the end.
    EXPECT_TRUE(CanvasShown("DeckSelectScreen"));
    robot.Tap(Bagwright::Paths::Decks::Back);
    EXPECT_TRUE(CanvasShown("PlayerCountScreen"));
    robot.Tap(Bagwright::Paths::PlayerCount::Back);
    EXPECT_TRUE(CanvasShown("TitleScreen"));
    EXPECT_EQ(robot.Find(std::string(Bagwright::Paths::Title::Screen) + "/BackButton"), nullptr) << "the title has no way back";
}

struct LockCase {
    const char* name;
    bool unlocked;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of its
// type. Without it a failing case would be printed as raw bytes.
void PrintTo(const LockCase& c, std::ostream* os) { *os << c.name; }

// SetupScreens already brings in the test base class, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class ExpansionLock : public SetupScreens, public ::testing::WithParamInterface<LockCase> {
protected:
    /// A tap on the locked choice at `path` says what unlocks it, and closing that stays on `screen`.
    void ExpectTapSaysWhatUnlocks(const std::string& path, const std::string& screen) {
        // Several choices go through this helper, and the trace adds the path of the failing one
        // to the message.
        SCOPED_TRACE(path);
        robot.Tap(path);
        ASSERT_TRUE(CanvasShown("InfoModal"));
        // Only this part of the sentence has to occur, so the label may carry further text or
        // markup around it.
        EXPECT_NE(robot.Find("UI/InfoModal/InfoText")->GetComponent<Platform::RichTextLabel>()->Text().find(
                      "Beat a high score of 26"),
                  std::string::npos);
        robot.Tap("UI/InfoModal/CloseButton");
        EXPECT_FALSE(CanvasShown("InfoModal"));
        EXPECT_TRUE(CanvasShown(screen));
    }
};

// One walk serves both cases: each expectation is compared with `unlocked` or its opposite, so a
// choice that is open too early fails just as one that stays shut does.
TEST_P(ExpansionLock, LocksTheExpansionChoicesUntilEarned) {
    const bool unlocked = GetParam().unlocked;
    if (unlocked) UnlockExpansion();
    robot.Tap(Bagwright::Paths::Title::SingleGame);
    robot.Tap(Bagwright::Paths::PlayerCount::Players(1));
    EXPECT_TRUE(robot.IsInteractable(Bagwright::Paths::Decks::Base));
    EXPECT_EQ(robot.IsInteractable(Bagwright::Paths::Decks::Expansion), unlocked);
    EXPECT_EQ(robot.IsInteractable(Bagwright::Paths::Decks::Both), unlocked);
    EXPECT_EQ(robot.IsVisible(Bagwright::Paths::Decks::UnlockTip), !unlocked);
    robot.Step(10);  // the tints fade in
    const std::string expansion = std::string(Bagwright::Paths::Decks::Expansion) + "/";
    for (const char* part : {"Picture", "Label"}) {
        const float alpha = robot.Find(expansion + part)->GetComponent<Platform::Graphic>()->Tint().a;
        // Checked both ways: locked needs an alpha below 1, unlocked needs one that is not below
        // 1.
        EXPECT_EQ(alpha < 1, !unlocked) << part << " dims with its locked button";
    }
    if (!unlocked) {
        ExpectTapSaysWhatUnlocks(Bagwright::Paths::Decks::Both, "DeckSelectScreen");
        ExpectTapSaysWhatUnlocks(Bagwright::Paths::Decks::Expansion, "DeckSelectScreen");
    }
    // The base deck is taken even when everything is open, to show that the two-squire choice has
    // a lock of its own, whatever the deck.
    robot.Tap(Bagwright::Paths::Decks::Base);
    EXPECT_EQ(robot.IsInteractable(Bagwright::Paths::Stacking::Two), unlocked);
    EXPECT_EQ(robot.IsVisible(Bagwright::Paths::Stacking::UnlockTip), !unlocked);
    if (!unlocked) ExpectTapSaysWhatUnlocks(Bagwright::Paths::Stacking::Two, "StackingScreen");
    robot.Tap(Bagwright::Paths::Stacking::Back);
    robot.Tap(Bagwright::Paths::Decks::Back);
    robot.Tap(Bagwright::Paths::PlayerCount::Back);
    robot.Tap(Bagwright::Paths::Title::Campaign);
    // This local hides the fixture's own `content`, the game data, for the rest of the test.
    Platform::GameObject* content = robot.Find("UI/QuestListScreen/QuestList/Viewport/Content");
    ASSERT_NE(content, nullptr);
    ASSERT_EQ(content->GetChildren().size(), 10u);
    Platform::GameObject* last = content->GetChildren().back();
    // The text is read from the row object directly, so it can be checked before the list is
    // scrolled.
    EXPECT_EQ(last->Find("Description")->GetComponent<Platform::TextLabel>()->Text(),
              unlocked ? "67 points, both sets" : "Beat a high score of 26 in single game mode to unlock.");
    // This asks for the badge's own flag, which does not depend on whether the row is scrolled
    // into view.
    EXPECT_FALSE(last->Find("Badge")->ActiveSelf());
    robot.DragBy("UI/QuestListScreen/QuestList", {0, 700}, 20);
    // The list gets time to come to rest, so that the tap meets the row where it finally lies.
    robot.Step(60);
    if (!unlocked) {
        ExpectTapSaysWhatUnlocks("UI/QuestListScreen/QuestList/Viewport/Content/quest_grand_tally", "QuestListScreen");
    } else {
        robot.Tap("UI/QuestListScreen/QuestList/Viewport/Content/quest_grand_tally");
        EXPECT_TRUE(CanvasShown("QuestInfoScreen"));
        EXPECT_FALSE(CanvasShown("InfoModal"));
    }
}

// The last argument builds each case's name suffix. GoogleTest requires the suffixes to be unique
// and made of letters, digits and underscores, which the names in the table must respect.
INSTANTIATE_TEST_SUITE_P(Setup, ExpansionLock,
                         ::testing::Values(LockCase{"Locked", false}, LockCase{"Unlocked", true}),
                         TestSupport::CaseName());

// `goal` is checked twice, once inside the summary's sentence and once as the number the score
// manager uses.
struct GoalCase {
    const char* name;
    Decks decks;
    bool stacking;
    int goal;
};
void PrintTo(const GoalCase& c, std::ostream* os) { *os << c.name; }

class GoalScore : public SetupScreens, public ::testing::WithParamInterface<GoalCase> {};

// A solo player is hired at the goal the summary promised, not at a fixed score.
TEST_P(GoalScore, TheWinTestUsesTheGoalTheSummaryShows) {
    const GoalCase& c = GetParam();
    UnlockExpansion();
    WalkToSummary(robot, {1, c.decks, c.stacking});
    EXPECT_EQ(Text(Bagwright::Paths::Summary::HowToWin), "Earn " + std::to_string(c.goal) + " pts to get hired!");
    StartFromSummary(robot, 1);
    // Both places are held against the table and not against each other, so a wrong goal that they
    // share fails too.
    EXPECT_EQ(Bagwright::ScoreManager::Instance()->WinScore(), c.goal);
}

// A second squire adds 3 points with one set (25 to 28) but 5 with both (50 to 55), so neither
// goal follows from the other by a fixed step. The single-set rows use the base and the expansion
// once each.
INSTANTIATE_TEST_SUITE_P(Setup, GoalScore,
                         ::testing::Values(GoalCase{"OneSet", Decks::Base, false, 25},
                                           GoalCase{"OneSetStacking", Decks::Expansion, true, 28},
                                           GoalCase{"BothSets", Decks::Both, false, 50},
                                           GoalCase{"BothSetsStacking", Decks::Both, true, 55}),
                         TestSupport::CaseName());

// With `destroyAnimator` false the component stays in place but is disabled, so it is there to be
// asked yet does not advance.
struct ExitCase {
    const char* name;
    bool destroyAnimator;
};
void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }

class SummaryExit : public SetupScreens, public ::testing::WithParamInterface<ExitCase> {};

// The summary hides itself after its exit, also when the animation cannot play or never ends.
TEST_P(SummaryExit, TheSummaryIsHiddenOnceTheGameBegins) {
    WalkToSummary(robot, {1, Decks::Base, false});
    Platform::GameObject* summary = robot.Find(Bagwright::Paths::Summary::Screen);
    ASSERT_NE(summary, nullptr);
    // The animator is taken away only once the summary is up, so the walk to it is unaffected and
    // just the exit has to do without.
    auto* animator = summary->GetComponent<Platform::AnimationController>();
    if (GetParam().destroyAnimator) {
        Scene().Destroy(*animator);
    } else {
        animator->SetEnabled(false);
    }
    // One frame passes before Start is tapped, so the exit begins with the animator already gone
    // or stopped.
    robot.Step();
    StartFromSummary(robot, 1);
    // The squire choice may begin before the summary has hidden itself; these frames leave time
    // for it to do so without an animation.
    robot.Step(40);
    EXPECT_FALSE(CanvasShown("ConfirmScreen"));
}

INSTANTIATE_TEST_SUITE_P(Setup, SummaryExit,
                         ::testing::Values(ExitCase{"WithoutItsAnimator", true}, ExitCase{"WithItsAnimatorStopped", false}),
                         TestSupport::CaseName());

// Copies the names, so the list stays valid after a new deal has replaced the board. An empty card
// becomes "(none)" and keeps its place, so that two decks compare position by position.
std::vector<std::string> DeckOrder() {
    std::vector<std::string> names;
    const Bagwright::Data::Board* board = Bagwright::BoardManager::Instance()->Board();
    for (const auto& card : board->Deck->Cards()) names.push_back(card ? card->GetName() : "(none)");
    return names;
}

// The same deal again: the same seed, players, decks and variant, straight to the squire choice,
// with the same cards in the same order and the same squires offered.
TEST_F(SetupScreens, TheSameDealAgainDealsTheSameGame) {
    UnlockExpansion();
    WalkToSummary(robot, {2, Decks::Both, true});
    StartFromSummary(robot, 2);
    // The offer and the deck are noted before anything is recruited, the same point at which the
    // second game is read. The squires are kept as pointers, so the replay must offer the very
    // same objects.
    const std::vector<const Bagwright::Data::Squire*> offered = CarouselSquires(robot);
    const std::vector<std::string> deck = DeckOrder();
    const uint64_t seed = Bagwright::GameDeal::Instance()->Current()->seed;
    // One recruit moves the first game on to its second choice, so "Selecting squire #1" at the
    // end shows that the replay starts over.
    RecruitShownSquire(robot);
    robot.WaitUntil("the second choice", [&] { return Text("UI/SquireSelectScreen/StackingIndicator") ==
                                                      "Selecting squire #2"; });

    Bagwright::GameDeal::Instance()->PlayAgain();
    // The first game is already in the squire choice, so waiting for that state alone could be
    // satisfied by the old game. The hand-over screen appears only with the new one.
    robot.WaitUntil("the hand-over of the new game", [&] { return CanvasShown("StartTurnScreen"); });
    robot.Tap("UI/StartTurnScreen/StartTurnButton");
    ASSERT_TRUE(robot.WaitForState(GameState::SquireSelect).Ok());
    EXPECT_EQ(Bagwright::GameDeal::Instance()->Current()->seed, seed);
    EXPECT_EQ(Bagwright::BoardManager::Instance()->PlayerCount(), 2);
    EXPECT_TRUE(Bagwright::BoardWizard::Instance().StackingVariant);
    EXPECT_EQ(DeckOrder(), deck);
    EXPECT_EQ(CarouselSquires(robot), offered);
    EXPECT_EQ(Text("UI/SquireSelectScreen/StackingIndicator"), "Selecting squire #1");
}

TEST_F(SetupScreens, TheSameDealAgainReplaysACampaignQuest) {
    robot.Tap(Bagwright::Paths::Title::Campaign);
    robot.Tap("UI/QuestListScreen/QuestList/Viewport/Content/quest_armoury_muster");
    robot.Tap("UI/QuestInfoScreen/StartQuestButton");
    ASSERT_TRUE(robot.WaitForState(GameState::SquireSelect).Ok());
    const std::vector<std::string> deck = DeckOrder();
    Bagwright::GameDeal::Instance()->PlayAgain();
    // A solo quest has no hand-over to wait for and its state is SquireSelect already, so these
    // frames let the new deal begin before the state is waited for.
    robot.Step(2);
    ASSERT_TRUE(robot.WaitForState(GameState::SquireSelect).Ok());
    const Bagwright::Data::Board* board = Bagwright::BoardManager::Instance()->Board();
    ASSERT_TRUE(board && board->Quest);
    EXPECT_EQ(board->Quest->DisplayName(), "The Armoury Muster");
    EXPECT_EQ(DeckOrder(), deck);
}

// Showing the campaign again rewires only the screens' own handlers: a button's other
// listeners (its sound, say) stay, and a press acts once.
TEST_F(SetupScreens, ShowingTheCampaignAgainKeepsEveryOtherListenerOfItsButtons) {
    const std::string row = "UI/QuestListScreen/QuestList/Viewport/Content/quest_millbrook_errand";
    const std::string start = "UI/QuestInfoScreen/StartQuestButton";
    // The row adds 1 and Start adds 10, so the sum tells them apart. The row is pressed twice and
    // Start once, giving 1, 2 and then 12; losing the row's listener on the second showing would
    // give 11, losing Start's would give 2.
    int heard = 0;
    robot.Tap(Bagwright::Paths::Title::Campaign);
    robot.Find(row)->GetComponent<Platform::Button>()->Clicked().Add([&] { ++heard; });
    robot.Tap(row);
    robot.Find(start)->GetComponent<Platform::Button>()->Clicked().Add([&] { heard += 10; });
    robot.Tap("UI/QuestInfoScreen/BackButton");
    robot.Tap("UI/QuestListScreen/BackButton");
    robot.Tap(Bagwright::Paths::Title::Campaign);
    // A handler wired a second time would open the details twice and add two entries to the
    // history instead of one.
    const size_t before = Bagwright::UIScreensManager::Instance()->HistorySize();
    robot.Tap(row);
    EXPECT_EQ(Bagwright::UIScreensManager::Instance()->HistorySize(), before + 1) << "one press, one screen";
    robot.Tap(start);
    EXPECT_EQ(heard, 12);
    EXPECT_TRUE(robot.WaitForState(GameState::SquireSelect).Ok());
}

TEST_F(SetupScreens, TheQuestDetailsWithNoQuestChosenOfferNoStart) {
    robot.Tap(Bagwright::Paths::Title::Campaign);
    Bagwright::BoardWizard::Instance().Quest.Reset();
    // The screen is opened through the manager because tapping a row would choose a quest first.
    Bagwright::UIScreensManager::Instance()->ChangeScreen(
        *robot.Find("UI/QuestInfoScreen")->GetComponent<Platform::Canvas>());
    EXPECT_EQ(Text("UI/QuestInfoScreen/Heading"), "");
    EXPECT_FALSE(robot.IsInteractable("UI/QuestInfoScreen/StartQuestButton"));
    robot.Tap("UI/QuestInfoScreen/StartQuestButton");
    // A start set off by the tap would need a moment to show, so a few frames pass before the
    // state is read.
    robot.Step(3);
    EXPECT_EQ(Bagwright::GameManager::Instance()->State(), GameState::Setup);
}

}  // namespace
}  // namespace SceneTest
