// The squire carousel under a finger: what it offers, what a drag does to the choice, and what
// Continue recruits.
#include <gtest/gtest.h>

#include <cmath>

#include "game/data/player.h"
#include "game/data/squire.h"
#include "game/flow/board_manager.h"
#include "game/scene/game_scene_fixture.h"
#include "game/scene/setup_walk.h"
#include "game/screens/ui_squire_info_screen.h"
#include "game/screens/ui_squire_selection_screen.h"
#include "game/screens/ui_squire_selection_squire.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/ui_rect.h"

namespace SceneTest {
namespace {

using Bagwright::Data::Squire;

class SquireCarousel : public GameSceneFixture {
protected:
    Bagwright::UISquireSelectionScreen& Screen() {
        return *robot.Find("UI/SquireSelectScreen")->GetComponent<Bagwright::UISquireSelectionScreen>();
    }
    const Squire* Recruited(size_t index) {
        Bagwright::Data::Player* p = Bagwright::BoardManager::Instance()->GetPlayer(0);
        return p && p->Squires.size() > index ? p->Squires[index].Get() : nullptr;
    }
    int EnlargedPortraits() {
        int n = 0;
        for (Platform::GameObject* portrait : robot.Find(RowPath)->GetChildren())
            n += portrait->GetTransform().LocalScale().x > 1.001f;
        return n;
    }
};

TEST_F(SquireCarousel, OffersTheBaseSquiresWithoutZizuInTheGamesOrderAndBadgesTheHired) {
    content->Find<Squire>("bram_oakhollow")->SetHired(true);
    WalkToSummary(robot, {1, Decks::Base, false});
    StartFromSummary(robot, 1);
    const std::vector<const Squire*> offered = CarouselSquires(robot);
    // Six base squires without Zizu, doubled to at least eight portraits.
    ASSERT_EQ(offered.size(), 12u);
    for (const Squire* s : offered) EXPECT_NE(s->GetName(), "zizu");
    for (Platform::GameObject* portrait : robot.Find(RowPath)->GetChildren()) {
        const auto* entry = portrait->GetComponent<Bagwright::UISquireSelectionSquire>();
        EXPECT_EQ(portrait->Find("Badge")->ActiveSelf(), entry->Squire->GetName() == "bram_oakhollow");
    }
    EXPECT_FALSE(robot.IsInteractable(ContinuePath)) << "nothing is chosen before the spin ends";
}

// Dragging the carousel withdraws the choice: Continue is off while it moves and then
// recruits the squire shown enlarged, never the one centred before.
TEST_F(SquireCarousel, ADragNeverRecruitsASquireOtherThanTheOneShown) {
    WalkToSummary(robot, {1, Decks::Base, false});
    StartFromSummary(robot, 1);
    robot.WaitUntilInteractable(ContinuePath, SpinFrames);
    robot.WaitUntil("the chosen portrait enlarged", [&] { return EnlargedSquire(robot) != nullptr; });
    const glm::vec2 from = robot.CenterOf(CarouselPath);
    robot.Press(from);
    robot.Step();
    for (int i = 1; i <= 8; ++i) {
        robot.MoveTo(from + glm::vec2(-30.0f * float(i), 0));
        robot.Step();
    }
    // Still held: the second finger's press on Continue recruits nothing.
    EXPECT_FALSE(robot.IsInteractable(ContinuePath));
    EXPECT_EQ(Screen().SelectedSquire(), nullptr);
    robot.Tap(ContinuePath, 1);
    EXPECT_EQ(Recruited(0), nullptr);
    robot.Release(from + glm::vec2(-240, 0));
    robot.Step();
    const Squire* shown = RecruitShownSquire(robot);
    ASSERT_NE(shown, nullptr);
    robot.WaitForState(Bagwright::GameState::CardPlacement);
    EXPECT_EQ(Recruited(0), shown);
    EXPECT_EQ(Recruited(1), nullptr);
}

// A tap on the portrait beside the chosen one glides it onto the centre line and chooses it.
TEST_F(SquireCarousel, TappingASidePortraitBringsItToTheCentreAndChoosesIt) {
    WalkToSummary(robot, {1, Decks::Base, false});
    StartFromSummary(robot, 1);
    robot.WaitUntilInteractable(ContinuePath, SpinFrames);
    robot.WaitUntil("the chosen portrait enlarged", [&] { return EnlargedSquire(robot) != nullptr; });
    const auto centreOf = [](const Platform::GameObject& o) {
        const auto corners = o.GetComponent<Platform::UiRect>()->WorldCorners();
        return glm::vec2(corners[0] + corners[2]) * 0.5f;
    };
    const Platform::GameObject* chosen = Screen().SelectedPortrait();
    ASSERT_NE(chosen, nullptr);
    const float x = centreOf(*chosen).x;
    Platform::GameObject* side = nullptr;
    for (Platform::GameObject* portrait : robot.Find(RowPath)->GetChildren()) {
        const float px = centreOf(*portrait).x;
        if (px > x + 1 && (!side || px < centreOf(*side).x)) side = portrait;
    }
    ASSERT_NE(side, nullptr);
    const Squire* wanted = side->GetComponent<Bagwright::UISquireSelectionSquire>()->Squire.Get();
    ASSERT_NE(wanted, EnlargedSquire(robot)) << "the fixture needs a different squire beside the chosen one";

    robot.Tap(centreOf(*side));
    EXPECT_FALSE(robot.IsInteractable(ContinuePath)) << "nothing to recruit while it glides";
    ASSERT_TRUE(robot.WaitUntil("the tapped squire chosen", [&] { return EnlargedSquire(robot) == wanted; }).Ok());
    EXPECT_LT(std::abs(centreOf(*side).x - x), 1.0f) << "on the centre line";
    EXPECT_EQ(RecruitShownSquire(robot), wanted);
    robot.WaitForState(Bagwright::GameState::CardPlacement);
    EXPECT_EQ(Recruited(0), wanted);
}

// Continue pressed while the chosen portrait still grows: the second carousel starts afresh,
// with no portrait enlarged and no choice carried over, and enlarges its own choice.
TEST_F(SquireCarousel, TheSecondStackedChoiceStartsFromAFreshCarousel) {
    UnlockExpansion();
    WalkToSummary(robot, {1, Decks::Both, true});
    StartFromSummary(robot, 1);
    robot.WaitUntilInteractable(ContinuePath, SpinFrames);
    robot.Tap(ContinuePath);
    ASSERT_NE(Recruited(0), nullptr);
    // Past the time the interrupted growth would have taken, before the new spin stops.
    robot.Step(40);
    EXPECT_EQ(EnlargedPortraits(), 0);
    EXPECT_FALSE(Screen().CenterSquireScaled());
    EXPECT_EQ(Screen().SelectedSquire(), nullptr);
    EXPECT_FALSE(robot.IsInteractable(ContinuePath));
    const Squire* second = RecruitShownSquire(robot);
    EXPECT_EQ(EnlargedPortraits(), 1);
    robot.WaitForState(Bagwright::GameState::CardPlacement);
    EXPECT_EQ(Recruited(1), second);
}

}  // namespace
}  // namespace SceneTest

namespace SceneTest {
namespace {

// The content may give a squire no junk rule and any number of bonus pairs: the panel shows
// what there is.
TEST_F(SquireCarousel, ThePanelShowsASquireWithNoJunkRuleAndThreePairs) {
    using Bagwright::Constants::ItemType;
    Bagwright::Data::Squire::Fields fields;
    fields.SquireName = "Odd One";
    fields.LootBonus = Bagwright::Data::LootBonus(ItemType::None, 0);
    for (ItemType type : {ItemType::Weapon, ItemType::Junk, ItemType::Potion}) {
        Bagwright::Data::AdjacentItemBonus::Fields pair;
        pair.Type1 = type;
        pair.Type2 = ItemType::Armour;
        pair.Bonus = 1;
        fields.AdjacentBonuses.emplace_back(pair);
    }
    const Squire odd("odd_one", fields);
    WalkToSummary(robot, {1, Decks::Base, false});
    StartFromSummary(robot, 1);
    Screen().squireInfo->UpdateUI(std::vector<const Squire*>{&odd});
    robot.Step();
    EXPECT_EQ(robot.LabelText("UI/SquireSelectScreen/SquireInfo/Name"), "Odd One");
    EXPECT_EQ(robot.LabelText("UI/SquireSelectScreen/SquireInfo/JunkRule"), "");
    EXPECT_TRUE(robot.Find("UI/SquireSelectScreen/SquireInfo/JunkPictures")->GetChildren().empty());
    EXPECT_EQ(robot.Find("UI/SquireSelectScreen/SquireInfo/AdjacencyBonuses")->GetChildren().size(), 3u);
    EXPECT_FALSE(robot.IsVisible("UI/SquireSelectScreen/SquireInfo/LootBonus/Type"));
}

TEST_F(SquireCarousel, PortraitsPassingTheCentreClick) {
    WalkToSummary(robot, {1, Decks::Base, false});
    StartFromSummary(robot, 1);
    robot.WaitUntilInteractable(ContinuePath, SpinFrames);
    // The spin passes several portraits, and the stop clicks once more.
    EXPECT_GT(Screen().ClicksPlayed(), 2);
}

}  // namespace
}  // namespace SceneTest
