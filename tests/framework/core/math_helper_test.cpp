// Numeric helpers: rounding with exact halves to even (in single precision), and the odd but
// intended Fact, which sums instead of multiplying.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/core/math_helper.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_rect.h"
#include "support/log_capture.h"
#include "support/test_scene.h"

namespace {

using Pellmont::MathHelper;

// Halves such as 0.125 and 0.375 are exact in binary, so they are true ties once scaled: 12.5 goes
// to 12 and 37.5 to 38. Places of zero or less report an error yet still return a rounded value,
// as in 1234 with -2 places, which becomes 12.34, then 12, then 1200.
TEST(MathHelperTest, RoundTiesToEvenAndReportsBadDecimalPlaces) {
    struct Case {
        float value;
        int places;
        float expected;
    };
    const Case cases[] = {
        {2.5f, 0, 2.0f},   {13.5f, 0, 14.0f},  {-1.5f, 0, -2.0f},      {-2.5f, 0, -2.0f},
        {3.5f, 0, 4.0f},   {2.4f, 0, 2.0f},    {2.6f, 0, 3.0f},        {-2.6f, 0, -3.0f},
        {-2.4f, 0, -2.0f}, {0.125f, 2, 0.12f}, {0.375f, 2, 0.38f},     {-0.125f, 2, -0.12f},
        {1.25f, 1, 1.2f},  {1.26f, 1, 1.3f},   {1234.0f, -2, 1200.0f}, {0.0f, 3, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Round(" << c.value << ", " << c.places << ")");
        // A new capture for each case, so the count below covers this one call.
        TestSupport::LogCapture log;
        EXPECT_FLOAT_EQ(MathHelper::Round(c.value, c.places), c.expected);
        const size_t errors =
            log.Count(Platform::LogLevel::Error,
                      "[MathHelper](Round) Invalid number of decimal places! (decimalPlaces <= 0)");
        EXPECT_EQ(errors, c.places <= 0 ? 1u : 0u) << log.Dump();
    }
}

TEST(MathHelperTest, FactSumsAndLoopRadSubtractsOnce) {
    // 4 + 3 + 2 + 1 = 10. Zero and negative arguments come back unchanged.
    EXPECT_EQ(MathHelper::Fact(4), 10);
    EXPECT_EQ(MathHelper::Fact(1), 1);
    EXPECT_EQ(MathHelper::Fact(0), 0);
    EXPECT_EQ(MathHelper::Fact(-3), -3);
    // The largest argument whose sum fits a 32-bit int: 65535 * 65536 / 2 = 2147450880, while
    // 65536 would already pass 2147483647.
    EXPECT_EQ(MathHelper::Fact(65535), 2147450880);

    // Rad is a full turn in radians, in single precision, and not a degree conversion factor.
    EXPECT_EQ(MathHelper::Rad, 6.2831855f);
    EXPECT_FLOAT_EQ(MathHelper::LoopRad(MathHelper::Rad + 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(MathHelper::LoopRad(3 * MathHelper::Rad), 2 * MathHelper::Rad)
        << "only one turn comes off";
    // Negative angles aren't lifted into the range; the subtraction applies to large angles alone.
    EXPECT_EQ(MathHelper::LoopRad(-1.0f), -1.0f);
}

TEST(MathHelperTest, AsinhAndClampComponents) {
    // Negative inputs are included because the function is odd and both signs must agree with the
    // standard library.
    for (float x : {-2.0f, -0.5f, 0.0f, 0.5f, 3.0f})
        EXPECT_NEAR(MathHelper::Asinh(x), std::asinh(x), 1e-6f) << x;
    // Each component has its own limits: -5 rises to 0 and 5 drops to 2.
    EXPECT_EQ(MathHelper::ClampComponents(glm::vec2(-5, 5), glm::vec2(0, 0), glm::vec2(1, 2)),
              glm::vec2(0, 2));
    EXPECT_EQ(
        MathHelper::ClampComponents(glm::vec3(0.5f, -1, 9), glm::vec3(0, 0, 0), glm::vec3(1, 1, 3)),
        glm::vec3(0.5f, 0, 3));
}

TEST(MathHelperTest, WorldToCanvasSpaceMeasuresFromTheCanvasCentre) {
    // The width to height ratio of 540 / 960 = 0.5625 decides how wide the camera's view is, so
    // the screen is set before the camera exists.
    Platform::Screen::Set(540, 960, 160);
    TestSupport::TestScene test;
    Platform::GameObject& eye = test.Scene().CreateObject("Camera");
    eye.GetTransform().SetPosition({1, 2, -10});
    auto& camera = eye.AddComponent<Platform::Camera>();
    camera.SetOrthographicSize(5);  // 10 units high, 5.625 wide on this screen
    auto& canvas = test.Scene().CreateObject("Canvas").AddComponent<Platform::UiRect>();
    canvas.SetSizeDelta({270, 480});

    struct Case {
        glm::vec3 world;
        glm::vec2 canvas;
    };
    // Offsets from the camera are scaled by canvas size over view size. For the last case that is
    // -2.8125 / 5.625 * 270 = -135 and -2.5 / 10 * 480 = -120.
    const Case cases[] = {
        {{1, 2, 0}, {0, 0}},                 // the camera's centre is the canvas centre
        {{1 + 2.8125f, 7, 5}, {135, 240}},   // the top right corner, whatever the depth
        {{1 - 2.8125f, 2 - 2.5f, 0}, {-135, -120}},
    };
    for (const Case& c : cases) {
        const glm::vec2 p = MathHelper::WorldToCanvasSpace(c.world, camera, canvas);
        EXPECT_NEAR(p.x, c.canvas.x, 1e-3f) << c.world.x << ", " << c.world.y;
        EXPECT_NEAR(p.y, c.canvas.y, 1e-3f) << c.world.x << ", " << c.world.y;
    }
    // The screen size is shared by the whole process, so it is put back for the tests that follow.
    Platform::Screen::Reset();
}

}  // namespace
