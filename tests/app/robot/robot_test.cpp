// The robot's own tools: touches that reach the frame's snapshot as a finger's would, waits
// that stop when their condition holds or fail naming it and the screen, and the answers to
// "where is it, what does it say, could a person see and use it".
#include <gtest/gtest-spi.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "game/flow/game_manager.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_group.h"
#include "support/ui_fixture.h"

namespace {

using Platform::TouchPhase;
using ::testing::HasSubstr;

// What the frames' snapshots showed, as any touch-reading component would see them.
class TouchLog : public Platform::Component {
public:
    // One touch in one frame. Whether it is over the UI is asked while the frame runs, so it tells
    // what lay under the finger then, not when the test reads the log.
    struct Seen {
        TouchPhase phase;
        glm::vec2 position;
        bool overUi;
    };
    std::vector<Seen> seen;
    std::vector<TouchPhase> Phases() const {
        std::vector<TouchPhase> phases;
        for (const Seen& s : seen) phases.push_back(s.phase);
        return phases;
    }

protected:
    // Adds one entry per touch per frame. With a single finger, the length of the log is therefore
    // the number of frames in which the touch showed, which the tests count on.
    void OnFrame() override {
        for (int i = 0; i < Platform::Input::TouchCount(); ++i) {
            const Platform::TouchPoint& t = Platform::Input::GetTouch(i);
            seen.push_back({t.phase, t.position, Platform::UiInput::IsPointerOverUi(t.fingerId)});
        }
    }
};

// A menu with one button, a log of the touches and a count of the clicks. The members are public
// because the sight cases change them from lambdas outside the class.
class RobotTest : public UiTest::UiFixture {
public:
    RobotTest()
        : menu(MakeCanvas("Menu")),
          play(Platform::Ui::CreateButton(menu.GetGameObject(), "Play", "Play")),
          log(Scene().CreateObject("Log").AddComponent<TouchLog>()) {
        play.button.Clicked().Add([this] { ++clicks; });
        // Places the button before a test asks the robot where it is.
        Layout();
    }
    // A screen over the menu that catches every touch.
    Platform::Canvas& Modal() {
        // The order of 10 puts this canvas over the menu, and the filled image leaves no point of
        // the menu uncovered.
        Platform::Canvas& modal = MakeCanvas("Modal", 10);
        Platform::Ui::Fill(*Platform::Ui::CreateImage(modal.GetGameObject(), "Blocker", Platform::Color::Black())
                                .Rect());
        Layout();
        return modal;
    }

    const glm::vec2 empty{20, 20};  // no control lies there
    Platform::Canvas& menu;
    Platform::Ui::ButtonParts play;
    TouchLog& log;
    int clicks = 0;
};

TEST_F(RobotTest, TapThatMissesEveryControlReachesTheWorldAsOneTouch) {
    EXPECT_TRUE(robot.Tap(empty));
    EXPECT_EQ(clicks, 0);
    // A tap is a press in one frame and a release in the next, with no move between them, which is
    // why two frames are stepped.
    EXPECT_THAT(log.Phases(), ::testing::ElementsAre(TouchPhase::Began, TouchPhase::Ended));
    for (const TouchLog::Seen& s : log.seen) {
        EXPECT_EQ(s.position, empty);
        EXPECT_FALSE(s.overUi);
    }
    EXPECT_EQ(robot.FramesStepped(), 2);
}

TEST_F(RobotTest, TapOnAControlClicksItThroughTheSnapshot) {
    EXPECT_TRUE(robot.Tap("Menu/Play"));
    EXPECT_EQ(clicks, 1);
    ASSERT_EQ(log.seen.size(), 2u);
    EXPECT_TRUE(log.seen[0].overUi);
    // Compared exactly: the touch must go to the very point the robot gives as the centre.
    EXPECT_EQ(log.seen[0].position, robot.CenterOf("Menu/Play"));
}

TEST_F(RobotTest, DragAcrossAControlMovesTheFingerStepByStepAndClicksNothing) {
    const glm::vec2 far{520, 20};
    const glm::vec2 over = robot.CenterOf("Menu/Play");
    // Ends as far beyond the button as it began before it, so the middle of the path is the
    // button's centre. With four steps the finger gets there on the second move.
    EXPECT_TRUE(robot.Drag(empty, over + (over - empty), 4));
    // The opposite case: this one begins on the button and is let go away from it.
    EXPECT_TRUE(robot.Drag(over, far, 4));
    EXPECT_EQ(clicks, 0) << "the first began in the world, the second ended off the button";
    // A button left pressed by the second drag would show here.
    EXPECT_EQ(play.button.State(), Platform::ControlState::Normal);
    // Each drag logs a press, four moves and a release, so two drags make 12 entries.
    ASSERT_EQ(log.seen.size(), 12u);
    const std::vector<TouchPhase> phases = log.Phases();
    EXPECT_THAT(std::vector<TouchPhase>(phases.begin(), phases.begin() + 6),
                ::testing::ElementsAre(TouchPhase::Began, TouchPhase::Moved, TouchPhase::Moved, TouchPhase::Moved,
                                       TouchPhase::Moved, TouchPhase::Ended));
    // Entry 0 is the press and entry 2 the second of four moves, half of the way.
    EXPECT_TRUE(log.seen[2].overUi) << "halfway the finger is over the button";
    EXPECT_EQ(log.seen.back().position, far);
}

TEST_F(RobotTest, DragOfAMissingObjectFailsAndTouchesNothing) {
    Bagwright::RobotResult result;
    // The fixture's robot reports a failure to the test as well as returning it. The macro catches
    // that report, requires exactly one with this text, and still lets the statement assign the
    // local result.
    EXPECT_NONFATAL_FAILURE(result = robot.DragBy("Menu/Quit", {50, 0}), "no object at \"Menu/Quit\"");
    EXPECT_FALSE(result);
    EXPECT_TRUE(log.seen.empty());
    // The path is looked up before a frame is stepped, so a wrong path costs no time and leaves no
    // half-made touch.
    EXPECT_EQ(robot.FramesStepped(), 0);
}

TEST_F(RobotTest, WaitThatTimesOutNamesTheConditionAndTheScreenShown) {
    // Called only to put a second screen up, so that the message has to list both, topmost first.
    Modal();
    Bagwright::RobotResult result;
    EXPECT_NONFATAL_FAILURE(result = robot.WaitUntil("the door to open", [] { return false; }, 30),
                            "waited 30 frames for the door to open");
    EXPECT_FALSE(result);
    EXPECT_THAT(result.Error(), HasSubstr("screen shown: Modal over Menu"));
    // A condition that stays false uses up the whole limit, no more and no less.
    EXPECT_EQ(robot.FramesStepped(), 30);
}

// One wait: the condition turns true once holdsAfter frames have been stepped, and the wait may
// take up to limit frames. The last two fields are the expected outcome and the frames it must
// have used.
struct WaitCase {
    const char* name;
    int holdsAfter;  // frames until the condition holds
    int limit;
    bool holds;
    int framesRun;
};
// Lets gtest print a failing case by its name instead of as raw bytes.
void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }

class RobotWait : public RobotTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RobotWait, StopsOnTheFrameTheConditionHoldsAndNeverRunsPastTheLimit) {
    const WaitCase& c = GetParam();
    // Reads the robot's own frame count, which starts at zero in each test, so the condition turns
    // true on an exact frame.
    auto holds = [&] { return robot.FramesStepped() >= c.holdsAfter; };
    Bagwright::RobotResult result;
    if (c.holds) {
        result = robot.WaitUntil("the count", holds, c.limit);
    } else {
        EXPECT_NONFATAL_FAILURE(result = robot.WaitUntil("the count", holds, c.limit), "for the count");
    }
    EXPECT_EQ(bool(result), c.holds);
    EXPECT_EQ(robot.FramesStepped(), c.framesRun);
}

// The cases sit on both sides of the limit. The condition is tested before the first frame, so one
// that already holds costs none, and again after the last, so 5 of 5 succeeds while 6 of 5 fails
// after five frames. With a limit of 0 the wait fails without stepping.
INSTANTIATE_TEST_SUITE_P(Cases, RobotWait,
                         ::testing::Values(WaitCase{"HoldsAlready", 0, 5, true, 0},
                                           WaitCase{"HoldsMidway", 3, 5, true, 3},
                                           WaitCase{"HoldsOnTheLastFrame", 5, 5, true, 5},
                                           WaitCase{"HoldsOneFrameTooLate", 6, 5, false, 5},
                                           WaitCase{"NoFramesAllowed", 1, 0, false, 0}),
                         [](const ::testing::TestParamInfo<WaitCase>& info) { return std::string(info.param.name); });

TEST_F(RobotTest, WaitForAGameStateStopsThereOrNamesTheStateItFound) {
    Scene().CreateObject("Game").AddComponent<Bagwright::GameManager>();
    // The manager gets to Setup by itself within five frames; the test does nothing to move it
    // there.
    EXPECT_TRUE(robot.WaitForState(Bagwright::GameState::Setup, 5));
    EXPECT_EQ(Bagwright::GameManager::Instance()->State(), Bagwright::GameState::Setup);
    Bagwright::RobotResult result;
    EXPECT_NONFATAL_FAILURE(result = robot.WaitForState(Bagwright::GameState::Story, 3),
                            "waited 3 frames for game state Story");
    // Once there is a game manager, the message adds the state it was in, so a failed wait tells
    // where the game got stuck.
    EXPECT_THAT(result.Error(), HasSubstr("screen shown: Menu (game state Setup)"));
}

TEST_F(RobotTest, FindsByTextTheControlOrLabelAPersonReads) {
    Platform::TextLabel& rich =
        Platform::Ui::CreateLabel(menu.GetGameObject(), "Title", "<b>Bag</b>wright", 24);
    // The tags are now markup, so the lookups below must match the text as it is shown, without
    // them.
    rich.SetRichText(true);
    rich.GetComponent<Platform::UiRect>()->SetAnchoredPosition({0, 200});
    Layout();
    // The text belongs to a label inside the button, but the lookup returns the control, since
    // that is what a person would press.
    EXPECT_EQ(robot.FindByText("Play"), &play.button.GetGameObject()) << "the button, not its label";
    EXPECT_EQ(robot.FindByText("Bagwright"), &rich.GetGameObject());
    EXPECT_EQ(robot.LabelText("Menu/Play"), "Play");
    EXPECT_EQ(robot.LabelText("Menu/Title"), "Bagwright");
    play.label.SetText("Play again");
    // The text is read at the time of the call, so a change shows without another layout or frame.
    EXPECT_EQ(robot.LabelText("Menu/Play"), "Play again");
    EXPECT_TRUE(robot.TapText("Play again"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(RobotTest, FindByTextPrefersTheVisibleAndRefusesTwoVisible) {
    Platform::Canvas& other = MakeCanvas("Other");
    Platform::Ui::CreateButton(other.GetGameObject(), "Again", "Play");
    // Hides the canvas while its objects stay active, so the second "Play" still exists but cannot
    // be seen.
    other.SetEnabled(false);
    EXPECT_EQ(robot.FindByText("Play"), &play.button.GetGameObject()) << "the other is on a hidden canvas";
    menu.SetEnabled(false);
    // With no visible match the lookup fails, but it names the hidden one and why it is hidden,
    // which tells a hidden control from a wrong text.
    EXPECT_NONFATAL_FAILURE(robot.FindByText("Play"), "hidden: Menu/Play (its canvas Menu is hidden)");
    menu.SetEnabled(true);
    other.SetEnabled(true);
    // Two visible matches are an error rather than a pick of the first, as a tap could then land
    // on the wrong one.
    EXPECT_NONFATAL_FAILURE(robot.FindByText("Play"), "2 visible objects show the text \"Play\"");
    // The object exists here but has no label, which is reported differently from a missing path.
    EXPECT_NONFATAL_FAILURE(robot.LabelText("Log"), "\"Log\" shows no label");
}

// ---- Could a person see it and use it? ----------------------------------------------------------

struct SightCase {
    const char* name;
    // Applied to the fixture before the questions are asked; null leaves the menu as it was built.
    std::function<void(RobotTest&)> change;
    bool visible;
    bool interactable;
    const char* why;  // part of the reason given when it cannot be used
};
void PrintTo(const SightCase& c, std::ostream* os) { *os << c.name; }

class RobotSight : public RobotTest, public ::testing::WithParamInterface<SightCase> {};

TEST_P(RobotSight, AnswersWhetherAControlCanBeSeenAndUsed) {
    const SightCase& c = GetParam();
    if (c.change) c.change(*this);
    // Needed after the change, so that a moved button or a new modal is in place when the robot
    // looks.
    Layout();
    EXPECT_EQ(robot.IsVisible("Menu/Play"), c.visible);
    EXPECT_EQ(robot.IsInteractable("Menu/Play"), c.interactable);
    if (!c.interactable) {
        Bagwright::RobotResult result;
        // The wait must give the reason the control cannot be used, not only that time ran out.
        EXPECT_NONFATAL_FAILURE(result = robot.WaitUntilInteractable("Menu/Play", 2), c.why);
    } else {
        EXPECT_TRUE(robot.WaitUntilInteractable("Menu/Play", 2));
        // A control that can be used at once must not cost a frame.
        EXPECT_EQ(robot.FramesStepped(), 0);
    }
}

// Puts the group on the menu, not on the button, so the group cases also check that a parent's
// settings reach the control.
Platform::UiGroup& GroupOn(RobotTest& t) { return t.menu.GetGameObject().AddComponent<Platform::UiGroup>(); }

// Each case after the first spoils one thing. Those up to OffTheScreen make the button invisible
// and so unusable too; the later ones leave it in view but out of use. The expected texts are
// fragments, matched anywhere in the message.
INSTANTIATE_TEST_SUITE_P(
    Cases, RobotSight,
    ::testing::Values(
        SightCase{"Shown", nullptr, true, true, ""},
        SightCase{"InactiveParent", [](RobotTest& t) { t.menu.GetGameObject().SetActive(false); }, false, false,
                  "its parent Menu is inactive"},
        SightCase{"Inactive", [](RobotTest& t) { t.play.button.GetGameObject().SetActive(false); },
                  false, false, "it is inactive"},
        SightCase{"CanvasHidden", [](RobotTest& t) { t.menu.SetEnabled(false); }, false, false,
                  "its canvas Menu is hidden"},
        SightCase{"GroupTransparent", [](RobotTest& t) { GroupOn(t).SetAlpha(0); }, false,
                  false, "transparent"},
        SightCase{"OffTheScreen",
                  [](RobotTest& t) {
                      // A shift of 600 units to the left of its anchored place; a much wider test
                      // screen would need a larger one to keep this case off it.
                      t.play.button.GetComponent<Platform::UiRect>()->SetAnchoredPosition(
                          {-600, 0});
                  },
                  false, false, "lies off the screen"},
        SightCase{"NotInteractable",
                  [](RobotTest& t) { t.play.button.SetInteractable(false); }, true, false,
                  "it is not interactable"},
        SightCase{"ControlDisabled", [](RobotTest& t) { t.play.button.SetEnabled(false); },
                  true, false, "its control is disabled"},
        SightCase{"GroupNotInteractable",
                  [](RobotTest& t) { GroupOn(t).SetInteractable(false); }, true, false,
                  "allows no interaction"},
        SightCase{"GroupPassesTouches",
                  [](RobotTest& t) { GroupOn(t).SetBlocksTouches(false); }, true, false,
                  "lets touches through"},
        SightCase{"UnderAModal", [](RobotTest& t) { t.Modal(); }, true, false,
                  "Modal/Blocker lies over it"}),
    [](const ::testing::TestParamInfo<SightCase>& info) { return std::string(info.param.name); });

// The two questions answer false for a missing path without failing the test, so they can be used
// to check that something is gone. Only the wait reports it.
TEST_F(RobotTest, AnObjectThatIsNotThereIsNeitherVisibleNorInteractable) {
    EXPECT_FALSE(robot.IsVisible("Menu/Quit"));
    EXPECT_FALSE(robot.IsInteractable("Menu/Quit"));
    EXPECT_NONFATAL_FAILURE(robot.WaitUntilInteractable("Menu/Quit", 1), "there is nothing at that path");
}

// ---- World objects ----------------------------------------------------------------------------

TEST_F(RobotTest, WorldObjectsAreTouchedThroughTheMainCamera) {
    // There is no camera yet, so the crate has no place on the screen and the tap must fail before
    // any touch is made.
    Platform::GameObject& crate = Scene().CreateObject("Crate");
    crate.GetTransform().SetPosition({1, 2, 0});
    EXPECT_NONFATAL_FAILURE(robot.Tap("Crate"), "\"Crate\" is a world object and no camera sees it");
    EXPECT_TRUE(log.seen.empty());

    Platform::GameObject& eye = Scene().CreateObject("Main Camera");
    eye.GetTransform().SetPosition({0, 0, -10});
    Platform::Camera& camera = eye.AddComponent<Platform::Camera>();
    EXPECT_TRUE(robot.IsInteractable("Crate"));
    EXPECT_TRUE(robot.Tap("Crate"));
    ASSERT_FALSE(log.seen.empty());
    // The camera stands at z = -10 and the crate at z = 0, so a depth of 10 brings the touch back
    // into the crate's plane, where x and y can be compared with its position.
    const glm::vec3 touched = camera.ScreenToWorldPoint({log.seen.front().position, 10});
    EXPECT_NEAR(touched.x, 1, 1e-3);
    EXPECT_NEAR(touched.y, 2, 1e-3);
    EXPECT_EQ(robot.WorldToScreen({1, 2, 0}), log.seen.front().position);

    Modal();
    // Being covered counts against use, not against sight, just as for the button under a modal.
    EXPECT_TRUE(robot.IsVisible("Crate"));
    EXPECT_FALSE(robot.IsInteractable("Crate")) << "the modal catches the finger first";
}

// ---- The program's loop ------------------------------------------------------------------------

TEST_F(RobotTest, DrivesAHeadlessLoopThatDrawsAndGivesTheLoopItsInputBack) {
    Platform::HeadlessSettings settings;
    Platform::HeadlessBackend backend(media.Services(), settings);
    Platform::FrameLoop loop(Scene());
    int polls = 0;
    // Counts the loop's own input steps. The robot's driver takes this step over while it lives,
    // so the count must not rise during its frames.
    loop.pollInput = [&polls] { ++polls; };
    loop.draw = [&backend](Platform::Scene& s) { backend.Draw(s); };
    {
        // The inner block ends the robot and its driver before the last frame below, which is when
        // the loop must have its input step back. No sink for failures is passed, unlike in the
        // fixture.
        Bagwright::Robot program(std::make_unique<Bagwright::LoopFrameDriver>(Scene(), loop));
        EXPECT_TRUE(program.WaitUntilInteractable("Menu/Play"));
        EXPECT_TRUE(program.TapText("Play"));
        EXPECT_EQ(clicks, 1);
        const Bagwright::RobotResult result = program.WaitUntil("a second click", [this] { return clicks == 2; }, 3);
        EXPECT_THAT(result.Error(), HasSubstr("waited 3 frames for a second click; screen shown: Menu"))
            << "without a sink the failure is only returned";
    }
    // Stops the test here if there is no renderer, since the next line uses it.
    ASSERT_NE(backend.Renderer(), nullptr);
    EXPECT_TRUE(backend.Renderer()->IsReady()) << "the backend drew the robot's frames";
    loop.RunFrame(1.0f / 60);
    // Exactly one: a higher count would mean that the robot's frames had polled too, and zero that
    // the step was not handed back.
    EXPECT_EQ(polls, 1) << "the loop's own input step is back";
}

}  // namespace
