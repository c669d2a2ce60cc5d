// The media backend on bad input: missing fonts, images and screenshot folders are reported
// with the path and never crash; a missing image draws as magenta.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/backend/headless/headless_backend.h"
#include "platform/backend/render/image_catalog.h"
#include "platform/backend/render/media_services.h"
#include "platform/backend/ttf/ttf_text_engine.h"
#include "platform/loop/frame_loop.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_factory.h"
#include "support/log_capture.h"
#include "support/media.h"
#include "support/temp_dir.h"

namespace {

TEST(MediaTest, AFontFolderWithoutFontsIsReportedByName) {
    TestSupport::TempDir dir;
    // Capturing starts before the engine is made, because the missing fonts are reported by its
    // constructor.
    TestSupport::LogCapture log;
    Platform::TtfTextEngine engine(dir.Path());
    EXPECT_FALSE(engine.IsReady());
    EXPECT_TRUE(log.Contains(dir.Path().string())) << log.Dump();
    EXPECT_EQ(engine.Measure("text", {engine.DefaultFamily(), 20}), 0)
        << "measures as empty, no crash";
}

TEST(MediaTest, UnknownFamiliesFallBackOnceReported) {
    Platform::TtfTextEngine engine(TestSupport::ContentFolder() / "fonts");
    ASSERT_TRUE(engine.IsReady());
    EXPECT_EQ(engine.DefaultFamily(), "DejaVuSans");
    TestSupport::LogCapture log;
    const float fallback = engine.Measure("Bag", {"NoSuchFont", 20});
    // Measured a second time only to show that the unknown family is not reported again.
    engine.Measure("Bag", {"NoSuchFont", 20});
    // The fallback is the default family, so both names must give the very same width.
    EXPECT_EQ(fallback, engine.Measure("Bag", {"DejaVuSans", 20}));
    EXPECT_EQ(log.Count(Platform::LogLevel::Error, "NoSuchFont"), 1u);
}

TEST(MediaTest, AMissingOrBrokenImageIsReportedOnceWithItsPath) {
    TestSupport::TempDir dir;
    // The file exists but does not decode, a different failure from a missing one. The unnamed
    // stream closes at the end of the statement, so the text is on disk before the catalog looks.
    std::ofstream(dir.Path() / "broken.png") << "not a picture";
    Platform::ImageCatalog catalog(dir.Path());
    TestSupport::LogCapture log;
    // Asked twice, because the catalog has to remember the failure and log it once.
    EXPECT_FALSE(catalog.Size("missing.png"));
    EXPECT_FALSE(catalog.Size("missing.png"));
    EXPECT_FALSE(catalog.Size("broken.png"));
    EXPECT_EQ(log.Count(Platform::LogLevel::Error, "missing.png"), 1u) << log.Dump();
    EXPECT_EQ(log.Count(Platform::LogLevel::Error, "broken.png"), 1u) << log.Dump();
}

TEST(MediaTest, AMissingImageDrawsMagenta) {
    TestSupport::MediaScope scope;
    Platform::MediaServices& media = scope.Services();
    Platform::HeadlessSettings settings;
    settings.width = 64;
    settings.height = 64;
    Platform::HeadlessBackend backend(media, settings);
    Platform::Scene scene;
    Platform::Canvas& canvas = Platform::Ui::CreateCanvas(scene, "Canvas");
    // One canvas unit stays one pixel whatever the screen size, so the 32-unit image keeps its
    // size and covers the pixel read below.
    canvas.SetScaling(Platform::CanvasScaling::ConstantPixelSize);
    Platform::Sprite sprite;
    sprite.texture = "art/none.png";
    sprite.rect = {0, 0, 16, 16};
    TestSupport::LogCapture log;
    // A white tint leaves the colour as it is, so the magenta arrives unmixed.
    Platform::Ui::CreateImage(canvas.GetGameObject(), "Missing", Platform::Color::White(), {32, 32},
                              sprite);
    backend.Draw(scene);
    const Platform::Color c = backend.Renderer()->PixelAt(32, 32);
    EXPECT_EQ(c, Platform::Color(1, 0, 1, 1));
    EXPECT_TRUE(log.Contains("none.png"));
    // The screen's state is global and would carry this size into the next test.
    Platform::Screen::Reset();
}

TEST(MediaTest, AScreenshotReadsBackAsAPngTexture) {
    TestSupport::TempDir dir;
    Platform::HeadlessSettings settings;
    // Width and height differ, so a picture written with the two swapped would be noticed.
    settings.width = 48;
    settings.height = 32;
    settings.screenshot = dir.Path() / "shot.png";
    TestSupport::MediaScope media;
    Platform::HeadlessBackend backend(media.Services(), settings);
    Platform::Scene scene;
    Platform::FrameLoop loop(scene);
    // The screenshot is written during the run, so the catalog may look for it only afterwards.
    ASSERT_TRUE(backend.Run(loop));
    Platform::ImageCatalog catalog(dir.Path());
    auto size = catalog.Size("shot.png");
    ASSERT_TRUE(size);
    EXPECT_EQ(*size, glm::ivec2(48, 32));
    Platform::Screen::Reset();
}

TEST(MediaTest, AScreenshotThatCannotBeWrittenNamesTheFile) {
    Platform::HeadlessSettings settings;
    settings.screenshot = "/nonexistent-folder/shot.png";
    TestSupport::MediaScope media;
    Platform::HeadlessBackend backend(media.Services(), settings);
    Platform::Scene scene;
    Platform::FrameLoop loop(scene);
    TestSupport::LogCapture log;
    // A failed screenshot makes the whole run return false, so the caller learns of it without
    // reading the log.
    EXPECT_FALSE(backend.Run(loop));
    EXPECT_TRUE(log.Contains("/nonexistent-folder/shot.png")) << log.Dump();
    Platform::Screen::Reset();
}

}  // namespace
