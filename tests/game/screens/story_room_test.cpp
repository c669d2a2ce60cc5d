// What the story screen tells a player before they take a card: which items each option counts
// and leaves out, whether each pile's card has room on their table at all, and, when passing is
// all that is left, why. Played by the robot's finger on the shipped content.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/player.h"
#include "game/data/requirement_words.h"
#include "game/data/story.h"
#include "game/flow/turn_manager.h"
#include "game/screens/story_fixture.h"
#include "game/screens/story_pictures.h"
#include "game/screens/ui_story_screen.h"
#include "game/sim/placement_search.h"
#include "game/tableau/card_discard.h"
#include "game/tableau/card_factory.h"
#include "game/tableau/card_placement.h"
#include "game/tableau/placement_spots.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"

namespace {

using Bagwright::GameState;
using Bagwright::UIStoryScreen;
using namespace StoryTest;

constexpr const char* Hint = "UI/StoryScreen/Hint";
constexpr const char* LeftNoRoom = "UI/StoryScreen/LeftNoRoom";
constexpr const char* RightNoRoom = "UI/StoryScreen/RightNoRoom";

// Tobble's starting cards, the shrine squarely over the guild's seal: seven items on a table
// where cards whose items reach every edge find no pose that leaves all items whole.
Game CrampedTable(const char* story, const char* left, const char* right) {
    Game game;
    game.left = {left};
    game.right = {right};
    game.deck = {"deep_shrine", "guild_inspection", story, "wolf_pack", "lost_sheep"};
    return game;
}

class StoryRoom : public StoryFixture {
protected:
    std::string Status(int option) {
        return robot.LabelText(std::string("UI/StoryScreen/Option") + std::to_string(option) + "/Button/Status")
            .value_or("");
    }
    std::string Words(int option) {
        return robot.LabelText(std::string("UI/StoryScreen/Option") + std::to_string(option) + "/Button/Words")
            .value_or("");
    }
    /// The pictures of the option's icons that show, in order.
    std::vector<std::string> Icons(int option) {
        std::vector<std::string> shown;
        for (const char* name : {"Icon", "Icon2", "Icon3"}) {
            const std::string path =
                std::string("UI/StoryScreen/Option") + std::to_string(option) + "/Button/" + name;
            if (!robot.IsVisible(path)) continue;
            shown.push_back(robot.Find(path)->GetComponent<Platform::Image>()->GetSprite().texture);
        }
        return shown;
    }
};

TEST_F(StoryRoom, AMetOptionWhoseCardsHaveNoRoomSaysSoAndPassEndsTheTurn) {
    // "Have 3 items, not junk" is met; neither the scrap heap nor the rat cellar fits anywhere.
    Start(CrampedTable("lost_sheep", "smithy_scrap", "rat_cellar"));
    EXPECT_EQ(Status(1), UIStoryScreen::MetNoRoomText);
    EXPECT_EQ(Status(2), UIStoryScreen::UnmetText);
    EXPECT_TRUE(robot.IsVisible(LeftNoRoom));
    EXPECT_TRUE(robot.IsVisible(RightNoRoom));
    EXPECT_EQ(robot.LabelText(std::string(LeftNoRoom) + "/Text"), "No room");
    EXPECT_EQ(robot.LabelText(Hint), UIStoryScreen::NothingFitsHint);
    SavePicture("story-no-room");

    // Choosing the option opens the piles, and they still say so (a card taken anyway goes
    // back from the table).
    robot.Tap(Option1);
    EXPECT_TRUE(robot.IsInteractable(StoryLeft));
    EXPECT_TRUE(robot.IsVisible(LeftNoRoom));
    EXPECT_TRUE(robot.IsVisible(RightNoRoom));
    EXPECT_EQ(robot.LabelText(Hint), UIStoryScreen::NothingFitsHint);

    ASSERT_TRUE(robot.IsInteractable(Pass));
    robot.Tap(Pass);
    ASSERT_EQ(State(), GameState::DrawNextStory);
    robot.Tap(DrawLeft);
    WaitForCardToSettle();
    robot.Tap(EndTurn);
    EXPECT_EQ(State(), GameState::Story);
    EXPECT_EQ(PileTop(0), "lost_sheep");
    EXPECT_EQ(StoryName(), "wolf_pack");
}

TEST_F(StoryRoom, EachOptionMarksThePilesWhoseCardHasNoRoomUnderIt) {
    // The barrow door fits only where nothing need be covered; the scrap heap fits nowhere.
    Start(CrampedTable("fortune_teller", "barrow_door", "smithy_scrap"));
    // Before a choice, only a card that no met option makes room for is marked.
    EXPECT_FALSE(robot.IsVisible(LeftNoRoom));
    EXPECT_TRUE(robot.IsVisible(RightNoRoom));
    EXPECT_EQ(robot.LabelText(Hint), UIStoryScreen::MeetHint);
    // "Cover 1 valuable": neither card can cover one.
    EXPECT_EQ(Status(1), UIStoryScreen::MetNoRoomText);
    EXPECT_EQ(Status(2), UIStoryScreen::MetText);
    robot.Tap(Option1);
    EXPECT_TRUE(robot.IsVisible(LeftNoRoom));
    EXPECT_TRUE(robot.IsVisible(RightNoRoom));
    EXPECT_EQ(robot.LabelText(Hint), UIStoryScreen::NothingFitsHint);

    robot.Tap(Option2);
    EXPECT_FALSE(robot.IsVisible(LeftNoRoom));
    EXPECT_TRUE(robot.IsVisible(RightNoRoom));
    EXPECT_EQ(robot.LabelText(Hint), UIStoryScreen::TakeLeftHint);
    SavePicture("story-one-pile-has-room");
    robot.Tap(StoryLeft);
    ASSERT_EQ(State(), GameState::CardPlacement);
    ASSERT_NE(Selected(), nullptr);
    EXPECT_EQ(Selected()->Data->GetName(), "barrow_door");
}

TEST_F(StoryRoom, WhenNoOptionIsMetTheScreenSaysSoBeforePassIsPressed) {
    // Tobble's shrine and seal hold neither a weapon to cover nor three armour.
    Start(CrampedTable("goblin_tollgate", "reeve_armoury", "spider_tunnel"));
    EXPECT_EQ(Status(1), UIStoryScreen::UnmetText);
    EXPECT_EQ(Status(2), UIStoryScreen::UnmetText);
    EXPECT_EQ(robot.LabelText(Hint), UIStoryScreen::NoOptionMetHint);
    SavePicture("story-no-option-met");
    // Whether a card fits matters only once an option could take it.
    EXPECT_FALSE(robot.IsVisible(LeftNoRoom));
    EXPECT_FALSE(robot.IsVisible(RightNoRoom));
    robot.Tap(Pass);
    EXPECT_EQ(State(), GameState::DrawNextStory);
}

TEST_F(StoryRoom, AnOptionShowsEveryTypeItCountsAndWhatItLeavesOut) {
    const std::string weapon = "art/icons/type_weapon.svg", armour = "art/icons/type_armour.svg",
                      valuable = "art/icons/type_valuable.svg", potion = "art/icons/type_potion.svg",
                      anyType = "art/story/type_any.svg";
    struct OptionCase {
        const char* story;
        int option;
        const char* label;
        const char* words;
        std::vector<std::string> icons;
    };
    const OptionCase cases[] = {
        {"bandit_ambush", 1, "Use: 2", "weapons or armour", {weapon, armour}},
        {"map_seller", 1, "Use: 2", "valuables, not the Stack of Ingots", {valuable}},
        {"peddler_swap", 2, "Use: 2", "items, not valuables", {anyType}},
        {"lost_sheep", 1, "Have: 3", "items, not junk", {anyType}},
        {"healer_supplies", 2, "Have: 2", "potions", {potion}},
    };
    // One game meets the stories in turn, passing each.
    Game game = CrampedTable("bandit_ambush", "reeve_armoury", "spider_tunnel");
    game.deck = {"deep_shrine", "guild_inspection"};
    for (const OptionCase& c : cases) game.deck.push_back(c.story);
    game.deck.push_back("wolf_pack");
    Start(game);
    for (const OptionCase& c : cases) {
        SCOPED_TRACE(c.story);
        ASSERT_EQ(StoryName(), c.story);
        const std::string button = std::string("UI/StoryScreen/Option") + std::to_string(c.option) + "/Button";
        EXPECT_EQ(robot.LabelText(button), c.label);
        EXPECT_EQ(Words(c.option), c.words);
        EXPECT_EQ(Icons(c.option), c.icons);
        SavePicture(std::string("story-options-") + c.story);
        robot.Tap(Pass);
        ASSERT_EQ(State(), GameState::DrawNextStory);
        robot.Tap(DrawLeft);
        robot.Tap(EndTurn);
        ASSERT_EQ(State(), GameState::Story);
    }
}

TEST_F(StoryRoom, AStoryWithOneOptionShowsItInTheMiddle) {
    Start(CrampedTable("guild_inspection", "reeve_armoury", "spider_tunnel"));
    EXPECT_FALSE(robot.IsVisible("UI/StoryScreen/Option2"));
    SavePicture("story-one-option");
    const auto corners = robot.Find("UI/StoryScreen/Option1")->GetComponent<Platform::UiRect>()->WorldCorners();
    const auto screen = robot.Find(StoryScreen)->GetComponent<Platform::UiRect>()->WorldCorners();
    EXPECT_NEAR((corners[0].x + corners[2].x) / 2, (screen[0].x + screen[2].x) / 2, 1);
}

TEST_F(StoryRoom, TheRoomShownAgreesWithThePlacementSearchOfTheBot) {
    // Two searches of the same rules: the one behind "No room" and the bot's own, which lays
    // the cards the autoplay and the simulator take. A pile marked "No room" must be one the bot
    // could not lay, and no other: every card of the content under every met requirement of
    // the content, on the cramped table.
    Start(CrampedTable("lost_sheep", "reeve_armoury", "spider_tunnel"));
    Bagwright::Data::Player& player = *Bagwright::TurnManager::Instance()->ActivePlayer();
    Bagwright::CardPlacement& rules = *Bagwright::CardPlacement::Instance();
    // Each distinct requirement once: its words name all it asks.
    std::vector<const Bagwright::Data::ItemRequirement*> asked;
    std::set<std::string> seen;
    for (const auto* card : content->All<Bagwright::Data::Card>()) {
        if (!card->Story()) continue;
        for (const Bagwright::Data::ItemRequirement& r : card->Story()->Requirements()) {
            if (r.IsSatisfiedBy(player) && seen.insert(Bagwright::Data::RequirementWords(r)).second) asked.push_back(&r);
        }
    }
    ASSERT_GT(asked.size(), 10u);
    int without = 0;
    for (const Bagwright::Data::ItemRequirement* r : asked) {
        rules.ClearActiveRequirement();
        rules.SetActiveRequirement(*r);
        const bool layers = Bagwright::LayersOffered(rules, player);
        rules.ClearActiveRequirement();
        for (const auto* card : content->All<Bagwright::Data::Card>()) {
            const bool room = Bagwright::HasLegalPose(rules, *card, r, player);
            Bagwright::Card* trial = Bagwright::CardFactory::Instance()->CreateCard(*card, false);
            ASSERT_NE(trial, nullptr);
            bool found = false;
            {
                Bagwright::PlacementSearch search(*trial, player);
                const std::vector<Bagwright::PlacementChoice> choices = {{r, layers}};
                for (const Bagwright::PlacementCandidate& k : search.Enumerate(choices, false)) {
                    search.Apply(k.pose);
                    if ((found = search.Check(choices[0]) == Bagwright::PlacementRule::None)) break;
                }
            }
            Bagwright::Discard(*trial);
            EXPECT_EQ(room, found) << card->GetName() << " under " << Bagwright::Data::RequirementWords(*r);
            without += room ? 0 : 1;
        }
    }
    EXPECT_GT(without, 0) << "the table is cramped enough for some cards to find no room";
}

}  // namespace
