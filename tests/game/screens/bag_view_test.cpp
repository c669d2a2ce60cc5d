// The bag view as a finger meets it: it opens onto the whole bag, framed between its band and
// its score, and a drag on the table moves the view as it does while placing a card.
#include <string>

#include <gtest/gtest.h>

#include "game/data/player.h"
#include "game/flow/turn_manager.h"
#include "game/screens/story_fixture.h"
#include "game/tableau/card.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/ui_rect.h"

namespace {

using namespace StoryTest;

struct BagCase {
    const char* name;
    const char* quest;
    const char* above;  // the lowest part of the screen's head
};

class BagViewFraming : public StoryFixture, public ::testing::WithParamInterface<BagCase> {
protected:
    struct Box {
        glm::vec2 low, high;
    };
    Box UiBox(const std::string& path) {
        const auto corners = robot.Find(path)->GetComponent<Platform::UiRect>()->WorldCorners();
        return {glm::vec2(corners[0]), glm::vec2(corners[2])};
    }
    Platform::Camera& Camera() { return *robot.Find("Main Camera")->GetComponent<Platform::Camera>(); }
};

TEST_P(BagViewFraming, OpensOnTheWholeBagAndADragPansIt) {
    Game game;
    game.quest = GetParam().quest;
    game.left = {"reeve_armoury"};
    game.right = {"spider_tunnel"};
    game.deck = {"hedge_school", "troll_riddle", "fortune_teller", "wolf_pack", "lost_sheep", "goblin_kitchen"};
    Start(game);
    // Opened once and the table dragged well away, as a player may leave it, then opened again.
    Platform::Camera& camera = Camera();
    robot.Tap("UI/StoryScreen/ViewBagButton");
    ASSERT_EQ(CurrentScreen()->GetName(), "ViewBagScreen");
    const float middle = float(Platform::Screen::Height()) / 2;
    for (int i = 0; i < 3; ++i) {
        robot.Drag({8, middle}, {float(Platform::Screen::Width()) - 8, middle - 150}, 10);
        robot.Step(20);
    }
    robot.Tap("UI/ViewBagScreen/BackButton");
    ASSERT_EQ(CurrentScreen()->GetName(), "StoryScreen");
    robot.Tap("UI/StoryScreen/ViewBagButton");
    robot.Step(90);  // the camera glides there

    const float top = UiBox(std::string("UI/ViewBagScreen/") + GetParam().above).low.y;
    const float bottom = UiBox("UI/ViewBagScreen/Score").high.y;
    const Bagwright::Data::Player& player = *Bagwright::TurnManager::Instance()->ActivePlayer();
    ASSERT_FALSE(player.CardsInBag().empty());
    for (const auto& ref : player.CardsInBag()) {
        const auto* card = dynamic_cast<const Bagwright::Card*>(ref.Get());
        ASSERT_NE(card, nullptr);
        const Platform::Bounds b = card->Collider()->GetBounds();
        const glm::vec3 low = camera.WorldToScreenPoint(b.Min), high = camera.WorldToScreenPoint(b.Max);
        EXPECT_TRUE(low.x >= 0 && high.x <= float(Platform::Screen::Width()) && low.y >= bottom && high.y <= top)
            << card->Data->GetName() << " lies at " << low.x << "," << low.y << " - " << high.x << "," << high.y
            << ", outside the free band " << bottom << " - " << top;
    }
    SavePicture(std::string("bag-view-") + GetParam().name);

    // A drag over bare table, left of the cards, moves the view with the finger.
    const glm::vec3 eye = camera.GetTransform().Position();
    const glm::vec2 from{12, (top + bottom) / 2};
    const glm::vec3 worldFrom = camera.ScreenToWorldPoint({from.x, from.y, 0});
    const glm::vec3 worldTo = camera.ScreenToWorldPoint({from.x + 100, from.y, 0});
    robot.Drag(from, from + glm::vec2(100, 0), 10);
    robot.Step(90);
    EXPECT_NEAR(camera.GetTransform().Position().x, eye.x - (worldTo.x - worldFrom.x), 0.05f) << "the view follows the finger";
    robot.Tap("UI/ViewBagScreen/BackButton");
    EXPECT_EQ(CurrentScreen()->GetName(), "StoryScreen");
}

INSTANTIATE_TEST_SUITE_P(Games, BagViewFraming,
                         ::testing::Values(BagCase{"OrdinaryGame", "", "Band"},
                                           BagCase{"TurnCountQuest", "quest_millbrook_errand", "QuestTurnCount"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
