// Presses, clicks and where they go: a press that begins on a control stays with the UI, one
// that begins in the world never clicks a control, drags hand the press to scroll views, and
// click listeners come and go by identity.
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_group.h"
#include "support/ui_fixture.h"

namespace {

using Platform::Button;

// Presses, moves and lifts robot fingers over an OK button and counts what its Clicked signal
// delivers. The constructor creates the button, adds the counting listener and lays the canvas
// out, since the robot needs final positions to find the button. Each Press, MoveTo and Release is
// followed by a Step before anything is checked. Two tests call signals directly, without a
// finger, and the last one puts a button into a scroll view.
class PointerTest : public UiTest::UiFixture {
protected:
    PointerTest()
        : canvas(MakeCanvas()),
          parts(Platform::Ui::CreateButton(canvas.GetGameObject(), "OK", "OK")) {
        parts.button.Clicked().Add([this] { ++clicks; });
        Layout();
    }
    glm::vec2 ButtonCentre() { return robot.CenterOf("Canvas/OK"); }
    const glm::vec2 world{20, 20};  // empty screen: the world lies there

    // Must stay above `parts`: members are initialised in the order they are declared, and the
    // button is created on this canvas.
    Platform::Canvas& canvas;
    Platform::Ui::ButtonParts parts;
    int clicks = 0;
};

TEST_F(PointerTest, TapClicksOnce) {
    robot.Tap("Canvas/OK");
    EXPECT_EQ(clicks, 1);
    // More frames without a finger would reveal a click that is reported twice.
    robot.Step(3);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, PressOnAControlEndingInTheWorldNeitherClicksNorReachesTheWorld) {
    robot.Press(ButtonCentre());
    robot.Step();
    EXPECT_TRUE(Platform::UiInput::PressBeganOnUi(0));
    EXPECT_EQ(parts.button.State(), Platform::ControlState::Pressed);
    robot.MoveTo(world);
    robot.Step();
    // State follows where the finger is now, while the owner of the press is settled where it
    // began; the two differ from here on.
    EXPECT_EQ(parts.button.State(), Platform::ControlState::Normal) << "the finger left the button";
    EXPECT_TRUE(Platform::UiInput::PressBeganOnUi(0)) << "the press still belongs to the UI";
    robot.Release(world);
    robot.Step();
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, PressInTheWorldEndingOnAControlDoesNotClickIt) {
    // Presses in the world, moves in 5 steps and lifts over the button.
    robot.Drag(world, ButtonCentre(), 5);
    EXPECT_EQ(clicks, 0);
    // The drag is over and leaves no press to ask about, so a second one is made and left in the
    // world.
    robot.Press(world);
    robot.Step();
    EXPECT_FALSE(Platform::UiInput::PressBeganOnUi(0));
    robot.Release(world);
    robot.Step();
}

TEST_F(PointerTest, SlidingOffAndBackOnStillClicks) {
    robot.Press(ButtonCentre());
    robot.Step();
    robot.MoveTo(world);
    robot.Step();
    // Leaving the button did not cancel the press: what counts is that it began and ends on the
    // same control.
    robot.MoveTo(ButtonCentre());
    robot.Step();
    robot.Release(ButtonCentre());
    robot.Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, NoClicksWhileNotInteractable) {
    parts.button.SetInteractable(false);
    robot.Tap("Canvas/OK");
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(parts.button.State(), Platform::ControlState::Disabled);
    // The button's own switch is on again, so only the group can stop the next tap.
    parts.button.SetInteractable(true);
    auto& group = canvas.GetGameObject().AddComponent<Platform::UiGroup>();
    group.SetInteractable(false);
    robot.Tap("Canvas/OK");
    EXPECT_EQ(clicks, 0) << "a group above can switch interaction off";
    robot.Step();
    EXPECT_EQ(parts.button.State(), Platform::ControlState::Disabled);
    group.SetInteractable(true);
    robot.Tap("Canvas/OK");
    // Exactly one: the taps refused earlier were not kept for later.
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, ADisabledControlOnTopSwallowsThePress) {
    // Created later in the same place, so it lies over OK.
    auto cover = Platform::Ui::CreateButton(canvas.GetGameObject(), "Cover", "Cover");
    cover.button.SetInteractable(false);
    int coverClicks = 0;
    cover.button.Clicked().Add([&] { ++coverClicks; });
    robot.Tap(ButtonCentre());
    EXPECT_EQ(clicks + coverClicks, 0)
        << "the topmost graphic decides; it belongs to a disabled button";
}

TEST_F(PointerTest, TheStateTintReachesTheTargetGraphic) {
    Platform::ControlTints tints;
    tints.pressed = Platform::Color(0.5f, 0.5f, 0.5f, 1);
    // Without a fade the tint is complete after a single step.
    tints.fadeDuration = 0;
    parts.button.SetTints(tints);
    robot.Press(ButtonCentre());
    robot.Step();
    EXPECT_EQ(parts.background.Tint(), tints.pressed);
    Platform::Image& other = Platform::Ui::CreateImage(parts.button.GetGameObject(), "Icon",
                                                       Platform::Color::White(), {10, 10});
    // The finger is still down, so the new graphic has to take over the pressed tint and the old
    // one go back to white.
    parts.button.SetTargetGraphic(&other);
    EXPECT_EQ(other.Tint(), tints.pressed) << "a new target shows the current state at once";
    EXPECT_EQ(parts.background.Tint(), Platform::Color::White()) << "the old target drops it";
    robot.Release(ButtonCentre());
    robot.Step();
    EXPECT_EQ(other.Tint(), tints.normal);
}

TEST_F(PointerTest, ListenersAreRemovedByIdentity) {
    struct Receiver : Platform::Component {
        void OnClick() { ++count; }
        void Other() { ++others; }
        int count = 0, others = 0;
    };
    Receiver& r = Scene().CreateObject("Receiver").AddComponent<Receiver>();
    Platform::Signal<>& clicked = parts.button.Clicked();
    clicked.Add(r, &Receiver::OnClick);
    clicked.Add(r, &Receiver::Other);
    // A lambda cannot be named again later, so its id is kept for removing it.
    auto id = clicked.Add([&] { clicks += 100; });
    parts.button.Click();
    EXPECT_EQ(r.count, 1);
    clicked.Remove(r, &Receiver::OnClick);
    clicked.Remove(id);
    EXPECT_FALSE(clicked.Contains(r, &Receiver::OnClick));
    EXPECT_TRUE(clicked.Contains(r, &Receiver::Other));
    // The second click reaches the fixture's listener and Other: clicks goes from 101 to 102,
    // others from 1 to 2.
    parts.button.Click();
    EXPECT_EQ(r.count, 1) << "removed by receiver and method";
    EXPECT_EQ(r.others, 2) << "the other method of the same receiver stays";
    EXPECT_EQ(clicks, 1 + 100 + 1) << "the fixture's listener and the removed id's single call";
    Platform::Destroy(r.GetGameObject());
    robot.Step();
    parts.button.Click();  // a destroyed receiver is skipped, not called
    // Only the fixture's listener is left: two were removed by hand, and Other went with its
    // destroyed receiver.
    EXPECT_EQ(clicked.Count(), 1u);
}

TEST_F(PointerTest, AListenerMayRemoveItselfOrAddOthersWhileCalled) {
    Platform::Signal<> s;
    int a = 0, b = 0;
    // Declared before Add so that the lambda can capture it; it holds the id by the time the
    // signal is invoked.
    Platform::ListenerId self;
    self = s.Add([&] {
        ++a;
        // The lambda goes on using its captures after this, so the signal must keep a running
        // listener alive until it returns.
        s.Remove(self);
        s.Add([&] { ++b; });
    });
    s.Invoke();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0) << "added during the call: waits for the next";
    // The first listener is gone and the one it added is called for the first time.
    s.Invoke();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
}

TEST_F(PointerTest, ADragInsideAScrollViewScrollsInsteadOfClicking) {
    auto view =
        Platform::Ui::CreateScrollView(canvas.GetGameObject(), "List", false, true, {300, 300});
    // 900 units of content in a view of 300 leave 600 to scroll.
    view.content.SetSizeDelta({300, 900});
    auto inside = Platform::Ui::CreateButton(view.content.GetGameObject(), "Row", "Row", {280, 60});
    // 100 units below the top of the content, and so within the visible 300.
    Platform::Ui::Place(*inside.background.Rect(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -100},
                        {280, 60});
    int rowClicks = 0;
    inside.button.Clicked().Add([&] { ++rowClicks; });
    Layout();
    // Read once before the drag, because the row moves along with the content.
    const glm::vec2 row = robot.CenterOf("Canvas/List/Viewport/Content/Row");
    robot.Tap(row);
    EXPECT_EQ(rowClicks, 1) << "a tap on a row inside the list clicks it";
    const float before = view.view.VerticalNormalizedPosition();
    // 120 units upward, as screen y grows toward the top.
    robot.Drag(row, row + glm::vec2(0, 120), 6);
    EXPECT_EQ(rowClicks, 1) << "a drag is no click";
    // The position falls toward 0 as the view nears the bottom of the content.
    EXPECT_LT(view.view.VerticalNormalizedPosition(), before)
        << "dragging up shows what lies further down";
}

}  // namespace
