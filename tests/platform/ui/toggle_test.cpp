// Toggles: a click flips the value and announces it, setting it silently does not, and the
// check graphic follows either way.
#include <gtest/gtest.h>

#include "platform/ui/image.h"
#include "platform/ui/toggle.h"
#include "support/ui_fixture.h"

namespace {

// Builds one labelled toggle and records the value of each Changed event in `seen`, so a test can
// compare the exact sequence of announcements with what IsOn returns. Taps arrive through the
// robot by object path, other changes through SetOn and SetOnSilently. The tests count on the
// toggle starting off.
class ToggleTest : public UiTest::UiFixture {
protected:
    ToggleTest()
        : canvas(MakeCanvas()),
          parts(Platform::Ui::CreateToggle(canvas.GetGameObject(), "Sound", "Sound")) {
        parts.toggle.Changed().Add([this](bool v) { seen.push_back(v); });
        Layout();
    }
    Platform::Canvas& canvas;
    Platform::Ui::ToggleParts parts;
    std::vector<bool> seen;
};

TEST_F(ToggleTest, ClicksFlipAndAnnounce) {
    robot.Tap("Canvas/Sound");
    EXPECT_TRUE(parts.toggle.IsOn());
    robot.Tap("Canvas/Sound/Label");
    EXPECT_FALSE(parts.toggle.IsOn()) << "the label is part of the toggle";
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(ToggleTest, SettingSilentlyRaisesNothingButShowsTheValue) {
    parts.toggle.SetOnSilently(true);
    EXPECT_TRUE(parts.toggle.IsOn());
    EXPECT_TRUE(seen.empty());
    // Frames pass before the tint is read, so the check graphic need not change at once.
    robot.Step(30);
    EXPECT_NEAR(parts.check.Tint().a, 1, 1e-4) << "the check shows";
    parts.toggle.SetOn(true);
    EXPECT_TRUE(seen.empty()) << "no change, no event";
    parts.toggle.SetOn(false);
    // A single entry shows that neither the silent set nor the repeated true was announced.
    EXPECT_EQ(seen, (std::vector<bool>{false}));
    robot.Step(30);
    EXPECT_NEAR(parts.check.Tint().a, 0, 1e-4);
}

TEST_F(ToggleTest, NotInteractableIgnoresClicksButCodeStillSets) {
    parts.toggle.SetInteractable(false);
    robot.Tap("Canvas/Sound");
    EXPECT_FALSE(parts.toggle.IsOn());
    parts.toggle.SetOn(true);
    // The lone true comes from SetOn, so the ignored tap raised no event either.
    EXPECT_EQ(seen, (std::vector<bool>{true}));
}

}  // namespace
