// The story screens at their edges: a story that asks nothing, the pictures of each story type
// and set and of each option's item type, screens shown with no game behind them, the card
// buttons of the starting-card screen, the bag view, and handlers that never pile up.
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/bag.h"
#include "game/data/info.h"
#include "game/data/story.h"
#include "game/screens/story_fixture.h"
#include "game/screens/ui_screens_manager.h"
#include "game/screens/ui_story_screen.h"
#include "game/tableau/card_placement.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace {

using Bagwright::GameState;
using namespace StoryTest;

// One player: hedge_school and troll_riddle are the starting cards, so fortune_teller is the first
// story and three more follow. Each pile holds a single card, so taking it leaves that pile empty.
Game SoloGame() {
    Game game;
    game.left = {"reeve_armoury"};
    game.right = {"spider_tunnel"};
    game.deck = {"hedge_school", "troll_riddle", "fortune_teller", "wolf_pack", "lost_sheep", "goblin_kitchen"};
    return game;
}

// The object must carry an Image, as the component is used without a check.
std::string Picture(Platform::GameObject& object) {
    return object.GetComponent<Platform::Image>()->GetSprite().texture;
}

TEST_F(StoryFixture, AStoryThatAsksNothingOpensBothPilesAtOnce) {
    // The last, empty list is the requirements: with none, there is no option to choose before a
    // pile opens.
    Bagwright::Data::Story quiet("quiet_road", {Bagwright::Constants::StoryType::Encounter,
                                                Bagwright::Constants::Set::BagwrightBase,
                                                "Nothing stirs on the road today.",
                                                {}});
    // The card is given the address of the story, so the story is declared first and destroyed
    // last. The bag is borrowed from a shipped card, which leaves the story as the one unusual
    // part.
    Bagwright::Data::Card card("quiet_road_card",
                               {Bagwright::Constants::Set::BagwrightBase, &quiet, CardNamed("wolf_pack").Bag()});
    Game game = SoloGame();
    // Goes in ahead of the deck's own stories, so fortune_teller waits behind it.
    game.firstStory = &card;
    Start(game);
    ASSERT_EQ(StoryName(), "quiet_road_card");
    EXPECT_FALSE(robot.IsVisible("UI/StoryScreen/Option1"));
    EXPECT_FALSE(robot.IsVisible("UI/StoryScreen/Option2"));
    EXPECT_EQ(robot.LabelText("UI/StoryScreen/Hint"), Bagwright::UIStoryScreen::FreeHint);
    EXPECT_TRUE(robot.IsInteractable(Pass));
    ASSERT_TRUE(robot.IsInteractable(StoryRight));
    // Tapped without choosing an option first, which is what a story with requirements would ask
    // for.
    robot.Tap(StoryRight);
    ASSERT_EQ(State(), GameState::CardPlacement);
    // Null means that no option's demand follows the card to the table.
    EXPECT_EQ(Bagwright::CardPlacement::Instance()->ActiveRequirement(), nullptr);
    EXPECT_EQ(Selected()->Data->GetName(), "spider_tunnel");
    EXPECT_EQ(PileSize(1), 0);
}

// A shipped card and the pictures its story must show, both on the story screen and on the card
// that turns over after a pass.
struct PictureCase {
    const char* name;
    const char* card;
    const char* background;
    /// Icons of options 1 and 2; empty when the option is not shown.
    const char* icon1;
    // Must be an empty string and not null when there is no second option, because the test reads
    // its first character.
    const char* icon2;
};
// Makes GoogleTest print the row's name in failure messages instead of the bytes of the struct.
void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }

class StoryPictures : public StoryFixture, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(StoryPictures, TheStoryAndItsCardShowTheTypesAndSetsPictures) {
    const PictureCase& c = GetParam();
    Game game = SoloGame();
    // Position 2 is right after the two starting cards, so the deck becomes hedge_school,
    // troll_riddle, the row's card, then fortune_teller and the rest. That makes the row's card
    // the first story.
    game.deck.insert(game.deck.begin() + 2, c.card);
    Start(game);
    ASSERT_EQ(StoryName(), c.card);
    EXPECT_EQ(Picture(Object("UI/StoryScreen/StoryCard/StoryBackground")), c.background);
    EXPECT_EQ(Picture(Object("UI/StoryScreen/Option1/Button/Icon")), c.icon1);
    // Ties visibility to the row: guild_inspection has an empty second icon, so its second option
    // must be hidden, while smithy_scrap has one and must show it.
    EXPECT_EQ(robot.IsVisible("UI/StoryScreen/Option2"), *c.icon2 != '\0');
    // A hidden option's picture is not checked, since the player cannot see it.
    if (*c.icon2) {
        EXPECT_EQ(Picture(Object("UI/StoryScreen/Option2/Button/Icon")), c.icon2);
    }

    robot.Tap(Pass);
    ASSERT_EQ(State(), GameState::DrawNextStory);
    // After the pass the same story is drawn again on the back face of the flipping card, by other
    // objects, so its pictures are checked a second time.
    EXPECT_EQ(Picture(Object("UI/DrawNextStoryScreen/FlippingCard/Back/StoryBackground")), c.background);
    EXPECT_EQ(Picture(Object("UI/DrawNextStoryScreen/FlippingCard/Back/LeftCondition")), c.icon1);
    EXPECT_EQ(robot.IsVisible("UI/DrawNextStoryScreen/FlippingCard/Back/RightCondition"), *c.icon2 != '\0');
    if (*c.icon2) {
        EXPECT_EQ(Picture(Object("UI/DrawNextStoryScreen/FlippingCard/Back/RightCondition")), c.icon2);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Stories, StoryPictures,
    ::testing::Values(
        // Both options junk: the junk icon, not whatever the last story showed.
        PictureCase{"BaseQuestOfJunk", "smithy_scrap", "art/cards/story_quest.svg", "art/icons/type_junk.svg",
                    "art/icons/type_junk.svg"},
        // One option, of no particular type.
        PictureCase{"BaseQuestOfAnything", "guild_inspection", "art/cards/story_quest.svg",
                    "art/story/type_any.svg", ""},
        PictureCase{"BaseDungeon", "goblin_kitchen", "art/cards/story_dungeon.svg", "art/icons/type_junk.svg",
                    "art/icons/type_weapon.svg"},
        PictureCase{"ExpansionQuest", "rune_reader", "art/story/story_quest_glimmerfall.svg",
                    "art/icons/type_rune.svg", "art/icons/type_magic.svg"},
        PictureCase{"ExpansionEncounter", "lost_surveyor", "art/story/story_encounter_glimmerfall.svg",
                    "art/icons/type_magic.svg", "art/story/type_any.svg"},
        PictureCase{"ExpansionDungeon", "starlight_vault", "art/story/story_dungeon_glimmerfall.svg",
                    "art/icons/type_potion.svg", "art/icons/type_potion.svg"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ScreenCase {
    const char* name;
    const char* path;
};
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

// Derives from the plain scene fixture and not from StoryFixture, so there is no Start to call and
// no board is ever built.
class WithoutAGame : public SceneTest::GameSceneFixture, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(WithoutAGame, AScreenShownBeforeAnyBoardShowsNothingToTake) {
    Platform::GameObject* screen = robot.Find(GetParam().path);
    ASSERT_NE(screen, nullptr);
    // Goes through the screens manager directly, because the game flow would not reach these
    // screens without a game.
    Bagwright::UIScreensManager::Instance()->ChangeScreen(*screen->GetComponent<Platform::Canvas>());
    // Several frames, so that per-frame updates also run with no game behind them, not just the
    // code that shows the screen.
    robot.Step(3);
    // Only ways out stay usable: pass, end turn, start turn and back; nothing takes a card.
    for (const char* taker : {"LeftPile", "RightPile", "LeftCard", "RightCard", "Option1/Button", "Option2/Button"}) {
        // The list covers the screens together, and a given screen has only some of these objects.
        // Names it lacks are skipped, so a screen with none of them just has to survive being
        // shown.
        Platform::GameObject* object = screen->Find(taker);
        if (object) {
            EXPECT_FALSE(robot.IsInteractable(std::string(GetParam().path) + "/" + taker)) << taker;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, WithoutAGame,
                         ::testing::Values(ScreenCase{"Story", "UI/StoryScreen"},
                                           ScreenCase{"Draw", "UI/DrawNextStoryScreen"},
                                           ScreenCase{"HandOver", "UI/StartTurnScreen"},
                                           ScreenCase{"StartingCard", "UI/StartingCardScreen"},
                                           ScreenCase{"BagView", "UI/ViewBagScreen"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Start is not called, so there is no active player to name and the screen has to fall back on its
// own text.
TEST_F(StoryFixture, TheHandOverBeforeAnyGameNamesThePlayerOneWithoutAPortrait) {
    Platform::GameObject* screen = robot.Find("UI/StartTurnScreen");
    ASSERT_NE(screen, nullptr);
    Bagwright::UIScreensManager::Instance()->ChangeScreen(*screen->GetComponent<Platform::Canvas>());
    robot.Step();
    EXPECT_EQ(robot.LabelText("UI/StartTurnScreen/PlayerText"), "Player 1");
    // The image component itself is switched off; its object still has to be found, since the
    // pointer is used unchecked.
    EXPECT_FALSE(robot.Find("UI/StartTurnScreen/SquireImage")->GetComponent<Platform::Image>()->Enabled());
}

TEST_F(StoryFixture, TheStartingCardScreenTakesTheTappedPilesCard) {
    // Needed first, because it fills the piles: reeve_armoury on the left, spider_tunnel on the
    // right.
    Start(SoloGame());
    // The flow never shows it; the scene's navigation does.
    Bagwright::UIScreensManager::Instance()->ChangeScreen(*Flow().startingCardScreen);
    robot.Step();
    EXPECT_TRUE(robot.IsInteractable("UI/StartingCardScreen/LeftCard"));
    robot.Tap("UI/StartingCardScreen/RightCard");
    ASSERT_EQ(State(), GameState::CardPlacement);
    EXPECT_EQ(Selected()->Data->GetName(), "spider_tunnel");
    // Pile 1 is the right one and has lost its single card, while pile 0, the left one, still has
    // its own. A swap of the two sides would fail here.
    EXPECT_EQ(PileSize(1), 0);
    EXPECT_EQ(PileSize(0), 1);
}

// An empty quest plays an ordinary game; counters says whether the turn and point counts should
// show in the bag view.
struct BagCase {
    const char* name;
    const char* quest;
    bool counters;
};
void PrintTo(const BagCase& c, std::ostream* os) { *os << c.name; }

class BagView : public StoryFixture, public ::testing::WithParamInterface<BagCase> {};

TEST_P(BagView, OpensFromTheStoryAndShowsQuestCountersOnlyInATurnCountQuest) {
    Game game = SoloGame();
    game.quest = GetParam().quest;
    Start(game);
    robot.Tap("UI/StoryScreen/ViewBagButton");
    // The bag view replaces the current screen but not the game state, which is why Back can
    // return to the story with the state still at Story and the options still usable.
    ASSERT_EQ(CurrentScreen()->GetName(), "ViewBagScreen");
    EXPECT_EQ(robot.IsVisible("UI/ViewBagScreen/QuestTurnCount"), GetParam().counters);
    EXPECT_EQ(robot.IsVisible("UI/ViewBagScreen/QuestPointCount"), GetParam().counters);
    if (GetParam().counters) {
        EXPECT_EQ(robot.LabelText("UI/ViewBagScreen/QuestTurnCount/Text"), "Turns: 1");
        // The current points are left open, as they depend on the cards laid in the setup round.
        // Only the wording and the goal of 15 are fixed, and a missing label becomes an empty
        // string that fails the check.
        const std::string points = robot.LabelText("UI/ViewBagScreen/QuestPointCount/Text").value_or("");
        EXPECT_TRUE(points.starts_with("Points: ") && points.ends_with(" of 15")) << points;
    }
    robot.Tap("UI/ViewBagScreen/BackButton");
    EXPECT_EQ(CurrentScreen()->GetName(), "StoryScreen");
    EXPECT_EQ(State(), GameState::Story);
    EXPECT_TRUE(robot.IsInteractable(Option2));
}

// The third row is a quest as well, yet expects no counters, so showing them for every quest would
// fail.
INSTANTIATE_TEST_SUITE_P(Games, BagView,
                         ::testing::Values(BagCase{"OrdinaryGame", "", false},
                                           BagCase{"TurnCountQuest", "quest_millbrook_errand", true},
                                           BagCase{"MinimumItemQuest", "quest_armoury_muster", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoryFixture, TheStoryScreensHelpExplainsRequirements) {
    Start(SoloGame());
    robot.Tap("UI/StoryScreen/HelpButton");
    // The help opens as a modal, which the manager tracks apart from the current screen, and the
    // state stays at Story beneath it.
    const Platform::Canvas* modal = Bagwright::UIScreensManager::Instance()->CurrentModal();
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(modal->GetName(), "InfoModal");
    ASSERT_NE(Bagwright::UIScreensManager::Instance()->ShownInfo(), nullptr);
    EXPECT_EQ(Bagwright::UIScreensManager::Instance()->ShownInfo()->GetName(), "info_requirements");
    EXPECT_EQ(State(), GameState::Story);
}

// Compares handler counts before and after one full turn. If showing the screen subscribed again
// without removing the old handler, a count of 1 would become 2 and one tap would act twice.
TEST_F(StoryFixture, ShowingTheStoryAgainAddsNoHandlerToAnyButton) {
    Start(SoloGame());
    const std::vector<const char*> paths{Option1, Option2, StoryLeft, StoryRight, Pass};
    // Reads the counts afresh on each call, in the order of paths, so two results can be compared
    // as whole vectors.
    auto counts = [&] {
        std::vector<size_t> n;
        for (const char* path : paths) n.push_back(Object(path).GetComponent<Platform::Button>()->Clicked().Count());
        return n;
    };
    const std::vector<size_t> first = counts();
    // Passing, drawing and ending the turn brings up the story screen a second time, now with
    // wolf_pack, the next story in the deck.
    robot.Tap(Pass);
    robot.Tap(DrawLeft);
    robot.Tap(EndTurn);
    ASSERT_EQ(State(), GameState::Story);
    EXPECT_EQ(counts(), first);
}

}  // namespace
