// The counters of a turn-count quest on the table: they say what they count, and they sit in a
// row of the top bar, which grows for them, never over the cards.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/screens/story_fixture.h"
#include "platform/scene/game_object.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_rect.h"

namespace {

using Bagwright::GameState;
using namespace StoryTest;

constexpr const char* Bar = "UI/TableauScreen/TopBar";

// Both runs share these piles and this deck and differ only in the quest, so a change in the bar's
// height comes from the quest.
Game ToTheTable(const char* quest) {
    Game game;
    game.quest = quest;
    game.left = {"reeve_armoury"};
    game.right = {"spider_tunnel"};
    game.deck = {"hedge_school", "troll_riddle", "fortune_teller", "wolf_pack", "lost_sheep", "goblin_kitchen"};
    return game;
}

class QuestCountersTest : public StoryFixture {
protected:
    // Corners 0 and 2 are diagonally opposite, taken as the low and the high one. The path must
    // name an object with a UiRect.
    std::pair<glm::vec2, glm::vec2> Box(const std::string& path) {
        const auto corners = robot.Find(path)->GetComponent<Platform::UiRect>()->WorldCorners();
        return {glm::vec2(corners[0]), glm::vec2(corners[2])};
    }
    float BarHeight() {
        const auto [low, high] = Box(Bar);
        return high.y - low.y;
    }
    // Call after Start. A failed ASSERT here leaves only this helper, and the calling test runs
    // on.
    void TakeLoot() {
        robot.Tap(Option2);
        robot.Tap(StoryLeft);
        ASSERT_EQ(State(), GameState::CardPlacement);
        robot.Step(2);
    }
};

TEST_F(QuestCountersTest, ATurnCountQuestsCountersHaveTheirOwnRowOfTheTopBar) {
    Start(ToTheTable(""));
    TakeLoot();
    // Measured before the reload, since this is the height the quest's bar must exceed.
    const float plain = BarHeight();
    EXPECT_FALSE(robot.IsVisible(std::string(Bar) + "/QuestTurnCount"));

    // The second game starts from a reloaded scene, so nothing on the first table counts towards
    // the second measurement.
    Scene().Reload();
    robot.Step(2);
    Start(ToTheTable("quest_millbrook_errand"));
    TakeLoot();
    EXPECT_GT(BarHeight(), plain) << "the bar makes room for the counters";
    const std::string turns = std::string(Bar) + "/QuestTurnCount", points = std::string(Bar) + "/QuestPointCount";
    EXPECT_EQ(robot.LabelText(turns), "Turns: 1");
    // A label without text becomes an empty string, which fails the check below and is printed.
    // The points so far are left open: "Points: 3 of 15" would pass.
    const std::string said = robot.LabelText(points).value_or("");
    EXPECT_TRUE(said.starts_with("Points: ") && said.ends_with(" of 15")) << said;

    // Read again now that the bar has grown; the parts are held to this box, not the plain one.
    const auto [barLow, barHigh] = Box(Bar);
    std::vector<std::pair<glm::vec2, glm::vec2>> parts;
    for (const char* part : {"QuestTurnCount", "QuestPointCount", "PlayerNumber", "CardsLeft", "ScoreCaption", "ScoreTotal"}) {
        const std::string path = std::string(Bar) + "/" + part;
        const auto box = Box(path);
        EXPECT_TRUE(box.first.x >= barLow.x && box.first.y >= barLow.y && box.second.x <= barHigh.x &&
                    box.second.y <= barHigh.y)
            << part << " leaves the bar";
        const Platform::TextLabel& label = *robot.Find(path)->GetComponent<Platform::TextLabel>();
        // Only the width is compared, with one unit to spare for rounding: text that wants 121
        // passes in a label 120 wide.
        EXPECT_LE(label.PreferredSize().x, label.Rect()->Size().x + 1) << part << " is cut: " << label.Text();
        for (const auto& other : parts) {
            // Two boxes are apart when a gap on either axis separates them. Half a unit of overlap
            // is let through, so a part ending at 100.5 may stand beside one starting at 100.
            const bool apart = box.second.x <= other.first.x + 0.5f || other.second.x <= box.first.x + 0.5f ||
                               box.second.y <= other.first.y + 0.5f || other.second.y <= box.first.y + 0.5f;
            EXPECT_TRUE(apart) << part << " overlaps another part of the bar";
        }
        // Added only after the comparisons, or the part would be found overlapping itself.
        parts.push_back(box);
    }
    SavePicture("table-turn-count-quest");
}

}  // namespace
