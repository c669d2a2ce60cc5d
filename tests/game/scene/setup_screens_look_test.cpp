// How the setup and squire screens look to a person, on a phone, a tall phone and a tablet:
// everything a finger presses is large enough, on the screen and clear of the rest, fitted texts
// fit their boxes, and (with PM_SHOTS_DIR set) a picture of each screen.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/scene/game_scene_fixture.h"
#include "game/scene/screen_paths.h"
#include "game/scene/setup_walk.h"
#include "game/screens/ui_fit_text.h"
#include "game/screens/ui_screens_manager.h"
#include "platform/backend/render/offscreen_renderer.h"
#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_rect.h"

namespace SceneTest {
namespace {

struct Shape {
    const char* name;
    glm::ivec2 size;
};
void PrintTo(const Shape& s, std::ostream* os) { *os << s.name; }

class SetupScreensLook : public GameSceneFixture, public ::testing::WithParamInterface<Shape> {
protected:
    SetupScreensLook() {
        // GoogleTest sets the parameter before it builds the fixture, so the shape can be applied
        // here and each test starts with the screen already laid out for it.
        Platform::Screen::Set(GetParam().size.x, GetParam().size.y, 160);
        robot.Step(2);
    }
    void Check(const Platform::Canvas& screen, const std::string& shot) {
        ExpectControlsFit(screen, shot);
        ExpectTextsFit(screen, shot);
    }
    // Checks the current screen and, if one is open, the modal over it, then takes one picture of
    // both. The shape is part of the file name, so the three runs do not overwrite each other's
    // pictures.
    void Look(const std::string& shot) {
        robot.Step(2);
        const Platform::Canvas* screen = CurrentScreen();
        ASSERT_NE(screen, nullptr);
        Check(*screen, shot);
        if (const Platform::Canvas* modal = Bagwright::UIScreensManager::Instance()->CurrentModal())
            Check(*modal, shot);
        SavePicture(std::string("setup-") + GetParam().name + "-" + shot);
    }
};

TEST_P(SetupScreensLook, EveryLockedSetupScreenIsLargeEnoughToPressAndItsTextsFit) {
    // The numbers run on from this test into the next, 01 to 06 and then 07 to 15, which keeps the
    // pictures of one shape sorted in the order of the walk.
    Look("01-title");
    // The picture gives the choices their room on every shape.
    const auto art = robot.Find(Bagwright::Paths::Title::Art)->GetComponent<Platform::UiRect>()->WorldCorners();
    const auto modes = robot.Find(Bagwright::Paths::Title::Modes)->GetComponent<Platform::UiRect>()->WorldCorners();
    // Corner 0 is the picture's bottom and corner 2 the top of the choices, so the two may touch
    // but not overlap.
    EXPECT_GE(art[0].y, modes[2].y) << "the title picture runs into its choices";
    robot.Tap(Bagwright::Paths::Title::SingleGame);
    Look("02-player-count");
    robot.Tap(Bagwright::Paths::PlayerCount::Players(1));
    Look("03-decks-locked");
    robot.Tap(Bagwright::Paths::Decks::Base);
    Look("04-squires-locked");
    robot.Tap(Bagwright::Paths::Stacking::Single);
    Look("05-summary-solo");
    StartFromSummary(robot, 1);
    // The continue button cannot be pressed until the carousel has finished, so this waits up to
    // SpinFrames for it. The extra steps let the screen settle before it is measured and pictured.
    robot.WaitUntilInteractable(ContinuePath, SpinFrames);
    robot.Step(40);
    Look("06-carousel");
}

TEST_P(SetupScreensLook, EveryUnlockedScreenAndTheCampaignAreLargeEnoughAndTheirTextsFit) {
    // Has to come before the first tap, so that the screens visited afterwards show their unlocked
    // form.
    UnlockExpansion();
    robot.Tap(Bagwright::Paths::Title::Campaign);
    Look("07-quest-list");
    Platform::GameObject* rows = robot.Find("UI/QuestListScreen/QuestList/Viewport/Content");
    ASSERT_NE(rows, nullptr);
    // The Grand Tally: the quest with the most to say.
    Bagwright::UIScreensManager* screens = Bagwright::UIScreensManager::Instance();
    // The quest tapped below sits near the end of the list, so the list is dragged up and given
    // time to come to rest; a tap on a row still out of view or moving would miss.
    robot.DragBy("UI/QuestListScreen/QuestList", {0, 700}, 20);
    robot.Step(60);
    Look("08-quest-list-end");
    robot.Tap("UI/QuestListScreen/QuestList/Viewport/Content/quest_grand_tally");
    Look("09-quest-details");
    // Leaves the details and then the list, because the walk to the summary begins at the title.
    robot.Tap("UI/QuestInfoScreen/BackButton");
    robot.Tap("UI/QuestListScreen/BackButton");
    WalkToSummary(robot, {3, Decks::Both, true});
    Look("10-summary-three-stacked");
    // The walk passed the deck and squire screens without a look at them. Going back two screens
    // and choosing forwards again shows each unlocked, and ends on the summary that
    // StartFromSummary needs.
    robot.Tap(Bagwright::Paths::Summary::Back);
    robot.Tap(Bagwright::Paths::Stacking::Back);
    Look("11-decks-unlocked");
    robot.Tap(Bagwright::Paths::Decks::Both);
    Look("12-squires-unlocked");
    robot.Tap(Bagwright::Paths::Stacking::Two);
    StartFromSummary(robot, 3);
    robot.WaitUntilInteractable(ContinuePath, SpinFrames);
    robot.Step(40);
    Look("13-carousel-first-of-two");
    // Two squires are recruited in turn, each after its own spin, so the wait and the settling
    // steps are repeated. The game reaches card placement only after the second.
    RecruitShownSquire(robot);
    robot.WaitUntilInteractable(ContinuePath, SpinFrames);
    robot.Step(40);
    Look("14-carousel-second-of-two");
    RecruitShownSquire(robot);
    robot.WaitForState(Bagwright::GameState::CardPlacement);
    Platform::GameObject* modal = robot.Find("UI/SquireInfoModal");
    ASSERT_NE(modal, nullptr);
    // Opened through the screens manager rather than by a tap. Look then finds it as the current
    // modal and checks it together with the screen beneath.
    screens->ShowModal(*modal->GetComponent<Platform::Canvas>());
    Look("15-squire-panel");
}

INSTANTIATE_TEST_SUITE_P(Shapes, SetupScreensLook,
                         ::testing::Values(Shape{"Phone", {540, 960}}, Shape{"TallPhone", {540, 1260}},
                                           Shape{"Tablet", {768, 1024}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace SceneTest
