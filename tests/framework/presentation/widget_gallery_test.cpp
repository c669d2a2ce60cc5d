// The gallery's widget page, reached from the controls page by "Next": drawn headless, its
// widgets at work where the layout puts them, and driven by taps on its buttons.
#include <gtest/gtest.h>

#include <set>

#include "framework/presentation/ui_popup.h"
#include "framework/presentation/widget_gallery.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/gallery/gallery_scene.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_group.h"
#include "support/media.h"
#include "support/temp_dir.h"
#include "support/test_scene.h"
#include "support/ui_robot.h"

namespace {

using Platform::Color;

class WidgetGallery : public ::testing::Test {
protected:
    // Settings() reads dir while backend is being built, so dir has to stay declared above
    // backend, as test does above robot.
    WidgetGallery() : backend(media.Services(), Settings()) {
        // The pages are registered before the gallery scene loads. The constructor then goes on
        // through Next, so a test body begins on the widget page.
        Pellmont::UI::RegisterGalleryPages(test.Scene());
        EXPECT_TRUE(test.Scene().LoadNow(Platform::kGallerySceneName));
        EXPECT_TRUE(robot.Tap("Gallery/Panel/Buttons/Next").Ok());
        robot.Step(2);
    }
    ~WidgetGallery() override { Platform::Screen::Reset(); }

    // Run stops after these 30 frames and leaves its picture in the temporary folder, which goes
    // away with the fixture.
    Platform::HeadlessSettings Settings() {
        Platform::HeadlessSettings s;
        s.frames = 30;
        s.screenshot = dir.Path() / "widgets.png";
        return s;
    }
    Color Pixel(glm::vec2 p) { return backend.Renderer()->PixelAt(int(p.x), int(p.y)); }
    std::string Text(std::string_view path) { return robot.LabelText(path).value_or("<none>"); }
    // A channel may differ by less than 0.03, about 7 steps of 255, which allows for rounding on
    // the way through the renderer. Alpha is not compared.
    static bool Near(Color a, Color b) {
        return std::abs(a.r - b.r) < 0.03f && std::abs(a.g - b.g) < 0.03f && std::abs(a.b - b.b) < 0.03f;
    }

    TestSupport::MediaScope media;
    TestSupport::TempDir dir;
    TestSupport::TestScene test;
    Platform::HeadlessBackend backend;
    TestSupport::UiRobot robot{test};
};

TEST_F(WidgetGallery, NextLeadsToThePageAndItIsDrawn) {
    ASSERT_EQ(test.Scene().Name(), Pellmont::UI::kWidgetGallerySceneName);
    ASSERT_TRUE(backend.Run(test.Loop()));
    ASSERT_TRUE(std::filesystem::exists(dir.Path() / "widgets.png"));

    std::set<uint32_t> colours;
    // A step of 7 pixels samples 138 rows of 78 points, enough to tell a drawn page from a blank
    // one without reading each pixel.
    for (int y = 0; y < 960; y += 7) {
        for (int x = 0; x < 540; x += 7) {
            Color c = backend.Renderer()->PixelAt(x, y);
            // Each colour is packed into 24 bits, red highest, so that the set counts distinct
            // colours.
            colours.insert(uint32_t(c.r * 255) << 16 | uint32_t(c.g * 255) << 8 | uint32_t(c.b * 255));
        }
    }
    EXPECT_GT(colours.size(), 40u) << "not blank";
    const auto& fader = *robot.Find("Widgets/Panel/Fader/Panel")->GetComponent<Platform::Image>();
    // A panel still partly transparent would mix with what lies behind it and miss its own colour.
    EXPECT_TRUE(Near(Pixel(robot.CenterOf("Widgets/Panel/Fader/Panel") + glm::vec2(-60, 0)), fader.GetColor()))
        << "the fader has faded its panel in";
    EXPECT_EQ(Text("Widgets/Panel/Score/Board"), "100 points") << "the first frame shows the score at once";
    EXPECT_EQ(Text("Widgets/Panel/Footer/Version"), "v1.0");
    EXPECT_NE(Text("Widgets/Panel/Footer/Fps").find("FPS: "), std::string::npos);
    EXPECT_NE(Text("Widgets/Panel/Message/Text"), "");
}

TEST_F(WidgetGallery, TheButtonsDriveTheirWidgets) {
    robot.Step(10);
    ASSERT_TRUE(robot.Tap("Widgets/Panel/Score/Button").Ok());
    // Two frames into the count the board must have left 100 and not yet reached 125. An immediate
    // jump to the new score would fail here.
    robot.Step(2);
    const std::string counting = Text("Widgets/Panel/Score/Board");
    EXPECT_NE(counting, "100 points");
    EXPECT_NE(counting, "125 points") << "counts toward the new score";
    robot.Step(180);
    EXPECT_EQ(Text("Widgets/Panel/Score/Board"), "125 points");

    auto& popup = *robot.Find("Popup")->GetComponent<Pellmont::UI::UIPopup>();
    EXPECT_EQ(popup.State(), Pellmont::UI::UIPopup::AnimationState::Hidden);
    ASSERT_TRUE(robot.Tap("Widgets/Panel/Popup/Button").Ok());
    robot.Step(30);
    EXPECT_EQ(popup.State(), Pellmont::UI::UIPopup::AnimationState::Visible);
    // The page is drawn once more because the pixel read next has to show the pop-up in its
    // present state.
    backend.Draw(test.Scene());
    EXPECT_TRUE(Near(Pixel(robot.CenterOf("Popup/Card") + glm::vec2(-120, 0)),
                     robot.Find("Popup/Card")->GetComponent<Platform::Image>()->GetColor()))
        << "the pop-up's card is drawn over the page";
    robot.Step(150);
    EXPECT_EQ(popup.State(), Pellmont::UI::UIPopup::AnimationState::Hidden);

    // Both places are taken before the shake. The follower is measured relative to the box, so
    // what is tested is that it regains its distance.
    const glm::vec2 rest = robot.CenterOf("Widgets/Panel/Shake/Holder/Box");
    const glm::vec2 trailing = robot.CenterOf("Widgets/Panel/Shake/Holder/Follower") - rest;
    ASSERT_TRUE(robot.Tap("Widgets/Panel/Shake/Button").Ok());
    robot.Step(1);
    EXPECT_NE(robot.CenterOf("Widgets/Panel/Shake/Holder/Box"), rest) << "the box jitters";
    robot.Step(300);
    EXPECT_LT(glm::distance(robot.CenterOf("Widgets/Panel/Shake/Holder/Box"), rest), 0.5f) << "and settles";
    EXPECT_LT(glm::distance(robot.CenterOf("Widgets/Panel/Shake/Holder/Follower") - rest, trailing), 0.5f)
        << "the follower settles where it trails the box";

    // The steps above add up to 673 frames, and the countdown runs out during them. Shortening
    // those waits can break this line.
    EXPECT_EQ(Text("Widgets/Panel/Countdown/Display"), "0.0 s") << "the countdown has run out";
    ASSERT_TRUE(robot.Tap("Widgets/Panel/Countdown/Button").Ok());
    // The display shows tenths of a second, so a noticeably different number of frames would no
    // longer read 9.0.
    robot.Step(58);
    EXPECT_EQ(Text("Widgets/Panel/Countdown/Display"), "9.0 s") << "restarted, a second gone";
    auto& fade = *robot.Find("Widgets/Panel/Fader/Panel")->GetComponent<Platform::UiGroup>();
    ASSERT_TRUE(robot.Tap("Widgets/Panel/Fader/Button").Ok());
    robot.Step(60);
    // The comparison is exact: the fade must land on 0, not merely come near it.
    EXPECT_EQ(fade.Alpha(), 0) << "faded out";

    ASSERT_TRUE(robot.Tap("Widgets/Panel/Back/Button").Ok());
    robot.Step(2);
    EXPECT_EQ(test.Scene().Name(), Platform::kGallerySceneName);
}

}  // namespace
