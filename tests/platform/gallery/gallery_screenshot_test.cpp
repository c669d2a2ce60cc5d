// The gallery drawn headless: a picture that is not blank, with the pixels of a few controls
// where the layout puts them and in the colours their states give them. No stored image: the
// expectations come from the layout, so a font hinting change cannot break them.
#include <gtest/gtest.h>

#include <set>

#include "platform/backend/headless/headless_backend.h"
#include "platform/gallery/gallery_scene.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/toggle.h"
#include "support/media.h"
#include "support/temp_dir.h"
#include "support/test_scene.h"
#include "support/ui_robot.h"

namespace {

using Platform::Color;

class GalleryScreenshot : public ::testing::Test {
protected:
    // The backend is built from `media` and from Settings(), which reads `dir`. Both are declared
    // above it and so exist by then; moving `backend` up would use them too early.
    GalleryScreenshot() : backend(media.Services(), Settings()) {
        Platform::RegisterGalleryScene(test.Scene());
        // An EXPECT, since an ASSERT returns from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(test.Scene().LoadNow(Platform::kGallerySceneName));
    }
    ~GalleryScreenshot() override { Platform::Screen::Reset(); }

    Platform::HeadlessSettings Settings() {
        Platform::HeadlessSettings s;
        s.frames = 30;
        s.screenshot = dir.Path() / "gallery.png";
        return s;
    }
    Platform::GameObject& At(std::string_view path) {
        Platform::GameObject* o = robot.Find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    // A screen point at fractions (fx, fy) of the object's rectangle.
    glm::vec2 PointIn(std::string_view path, float fx, float fy) {
        auto* rect = At(path).GetComponent<Platform::UiRect>();
        Platform::Rect r = rect->GetRect();
        // The point is worked out in the object's own rectangle and then transformed, so position
        // and scale of all its parents count. The resulting x and y are used directly as screen
        // pixels.
        glm::vec3 w =
            rect->GetTransform().TransformPoint({r.x + r.width * fx, r.y + r.height * fy, 0});
        return {w.x, w.y};
    }
    Color Pixel(glm::vec2 p) { return backend.Renderer()->PixelAt(int(p.x), int(p.y)); }
    static void ExpectColor(Color actual, Color expected, const std::string& what,
                            float tolerance = 6 / 255.0f) {
        // Alpha is not compared. The tolerance of 6 steps out of 255 leaves room for rounding when
        // layers are blended.
        EXPECT_NEAR(actual.r, expected.r, tolerance) << what;
        EXPECT_NEAR(actual.g, expected.g, tolerance) << what;
        EXPECT_NEAR(actual.b, expected.b, tolerance) << what;
    }
    static Color Over(Color top, Color bottom) {
        // The usual blend over an opaque ground: white at 0.4 over a grey of 0.2 gives 0.4 + 0.2 ×
        // 0.6 = 0.52. The result is opaque, so calls can be nested from the bottom layer up.
        return {top.r * top.a + bottom.r * (1 - top.a), top.g * top.a + bottom.g * (1 - top.a),
                top.b * top.a + bottom.b * (1 - top.a), 1};
    }

    TestSupport::MediaScope media;
    TestSupport::TempDir dir;
    TestSupport::TestScene test;
    Platform::HeadlessBackend backend;
    TestSupport::UiRobot robot{test};
};

TEST_F(GalleryScreenshot, DrawsEveryControlWhereTheLayoutSays) {
    ASSERT_TRUE(backend.Run(test.Loop()));
    ASSERT_TRUE(std::filesystem::exists(dir.Path() / "gallery.png"));
    EXPECT_GT(std::filesystem::file_size(dir.Path() / "gallery.png"), 10000u);

    // Not blank: many colours across the picture.
    std::set<uint32_t> colours;
    for (int y = 0; y < 960; y += 7) {
        for (int x = 0; x < 540; x += 7) {
            Color c = backend.Renderer()->PixelAt(x, y);
            // Packs the three channels into one number, 8 bits each, so pure red becomes 0xFF0000
            // and equal colours fall together in the set.
            colours.insert(uint32_t(c.r * 255) << 16 | uint32_t(c.g * 255) << 8 |
                           uint32_t(c.b * 255));
        }
    }
    EXPECT_GT(colours.size(), 60u);

    const Color panel = Color::FromBytes(32, 36, 52);
    ExpectColor(Pixel({270, 945}), panel, "the camera's background above the title");
    // Taken near the left edge and not in the middle, where a caption could cover the button's
    // face.
    ExpectColor(Pixel(PointIn("Gallery/Panel/Buttons/Enabled", 0.06f, 0.5f)), Color::White(),
                "an enabled button is drawn untinted");
    // The tint is read from the button itself, so changing it in the gallery does not break the
    // test.
    const auto& disabled =
        At("Gallery/Panel/Buttons/Disabled").GetComponent<Platform::Button>()->Tints().disabled;
    ExpectColor(Pixel(PointIn("Gallery/Panel/Buttons/Disabled", 0.06f, 0.5f)),
                Over(disabled, panel),
                "a disabled button shows its disabled tint over the background");
    ExpectColor(Pixel(PointIn("Gallery/Panel/Toggles/On/Box", 0.5f, 0.5f)),
                Color::FromBytes(40, 160, 70), "the toggle that is on shows its check");
    ExpectColor(Pixel(PointIn("Gallery/Panel/Toggles/Off/Box", 0.5f, 0.5f)), Color::White(),
                "the toggle that is off shows an empty box");
    // Two layers are faded, the group's own background and the button on it. In red: 200 × 0.4 +
    // 32 × 0.6 = 99 for the background, then 255 × 0.4 + 99 × 0.6 = 161 for the button.
    ExpectColor(Pixel(PointIn("Gallery/Panel/Pictures/FadedGroup/Faded", 0.05f, 0.5f)),
                Over(Color::White().WithAlpha(0.4f),
                     Over(Color::FromBytes(200, 210, 240).WithAlpha(0.4f), panel)),
                "the faded group draws its button at 40 %");
    for (int i = 1; i <= 5; ++i) {
        const std::string box = "Gallery/Panel/Row/Box" + std::to_string(i);
        ExpectColor(Pixel(PointIn(box, 0.5f, 0.5f)),
                    At(box).GetComponent<Platform::Image>()->GetColor(),
                    box + " at its laid-out place");
    }
    // The picture keeps its 2:1 proportions inside a box that is wider still: the box shows
    // beside it, the picture's blue at its edge.
    const Color card = Color::FromBytes(52, 58, 82);
    auto& picture = *At("Gallery/Panel/Pictures/AspectBox/Picture").GetComponent<Platform::Image>();
    const Platform::Rect drawn = picture.DrawnRect();
    const Platform::Rect full = picture.Rect()->GetRect();
    // More than 20 units to spare means over 10 on each side of a centred picture, so the point 6
    // units outside it still lies in the box.
    ASSERT_LT(drawn.width, full.width - 20)
        << "the box is wider than 2:1, so the picture is pillarboxed";
    const glm::vec3 beside = picture.GetTransform().TransformPoint({drawn.x - 6, 0, 0});
    const glm::vec3 inside = picture.GetTransform().TransformPoint({drawn.x + 8, 0, 0});
    ExpectColor(Pixel(glm::vec2(beside)), card, "beside the kept proportions: the box");
    ExpectColor(Pixel(glm::vec2(inside)), Color::FromBytes(0x2f, 0x6f, 0xd6), "the picture's blue");
    // World sprites: the highest sort order lies on top where cards overlap.
    auto& camera = *Platform::Camera::Main();
    // The cards live in the world and not on the canvas, so the camera has to turn the point into
    // pixels.
    const glm::vec3 overlap = camera.WorldToScreenPoint({-1.25f, -4.2f, 0});
    ExpectColor(Pixel(glm::vec2(overlap)),
                At("Card 3").GetComponent<Platform::SpriteRenderer>()->GetColor(),
                "card 3 (order 3) over card 2");
    // Text: the status line draws light pixels inside its rectangle.
    int light = 0;
    // About 120 points along the middle line, close enough together to hit thin strokes. Each one
    // with red above 0.6 adds 1; the dark background's red is only 32 / 255, about 0.13.
    for (float fx = 0.2f; fx < 0.8f; fx += 0.005f)
        light += Pixel(PointIn("Gallery/Panel/Status", fx, 0.5f)).r > 0.6f;
    EXPECT_GT(light, 10) << "the status text is drawn";
}

TEST_F(GalleryScreenshot, ATapChangesWhatIsDrawn) {
    backend.Draw(test.Scene());
    robot.Tap("Gallery/Panel/Toggles/Off");
    // The check fades in, so its full colour can be expected only after some frames.
    robot.Step(20);
    EXPECT_TRUE(At("Gallery/Panel/Toggles/Off").GetComponent<Platform::Toggle>()->IsOn());
    backend.Draw(test.Scene());
    ExpectColor(Pixel(PointIn("Gallery/Panel/Toggles/Off/Box", 0.5f, 0.5f)),
                Color::FromBytes(40, 160, 70), "the check fades in");
    // Read after the changed state has been drawn once, so the two further draws must find all
    // their text ready and leave the counter alone.
    const uint64_t rendered = backend.Renderer()->TextRenders();
    robot.Step(3);
    backend.Draw(test.Scene());
    backend.Draw(test.Scene());
    EXPECT_EQ(backend.Renderer()->TextRenders(), rendered)
        << "unchanged text is not rendered again";
}

}  // namespace
