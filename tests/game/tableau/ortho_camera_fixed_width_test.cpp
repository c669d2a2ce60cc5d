// Fitting the tableau camera: the same visible width on every screen shape, kept within the
// size bounds, with the chosen edge of the view held in place.
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "game/tableau/ortho_camera_fixed_width.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "support/test_scene.h"

namespace {

using Bagwright::OrthoCameraFixedWidth;
using Anchor = OrthoCameraFixedWidth::Anchor;

// The expected sizes follow from a half-width of 3.75 world units. A 540 by 960 screen has an
// aspect of 0.5625, and 3.75 / 0.5625 is 6.6667; 600 by 800 gives 3.75 / 0.75 = 5; 1600 by 800
// gives 1.875, which a `minSize` of 2 raises to 2.
struct FitCase {
    std::string name;
    int width, height;
    Anchor anchor;
    glm::vec2 anchoredPos;
    float minSize;
    float size;
    // Top keeps the upper edge at `anchoredPos.y` + 5, so y is 1 + 5 - 6.6667; Bottom keeps the
    // lower edge at `anchoredPos.y` - 5, so y is 1 - 5 + 6.6667.
    float y;
};
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class CameraFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(CameraFit, SizeAndPosition) {
    const FitCase& c = GetParam();
    Platform::Screen::Set(c.width, c.height, 160);
    TestSupport::TestScene test;
    Platform::GameObject& object = test.Scene().CreateObject("Main Camera");
    // Starts away from every anchored position in the table, so the x and y checks pass only if
    // the fit moves the camera.
    object.GetTransform().SetPosition({3, 3, -10});
    Platform::Camera& camera = object.AddComponent<Platform::Camera>();
    {
        // The fields must be set before this scope closes: no frame runs before the checks, so the
        // fit has to have used them by then.
        Platform::Scene::ConstructionScope scope(test.Scene());
        OrthoCameraFixedWidth& fit = object.AddComponent<OrthoCameraFixedWidth>();
        fit.CameraAnchor = c.anchor;
        fit.AnchoredPos = c.anchoredPos;
        fit.MinSize = c.minSize;
    }
    EXPECT_NEAR(camera.OrthographicSize(), c.size, 1e-3f);
    const glm::vec3 p = object.GetTransform().Position();
    EXPECT_NEAR(p.x, c.anchoredPos.x, 1e-4f);
    EXPECT_NEAR(p.y, c.y, 1e-3f);
    EXPECT_EQ(p.z, -10) << "the camera keeps its depth";
    // The screen is shared by the whole process, so the size set above would otherwise leak into
    // later tests.
    Platform::Screen::Reset();
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, CameraFit,
    ::testing::Values(FitCase{"tall_phone", 540, 960, Anchor::Middle, {0, 0}, 1, 6.6667f, 0},
                      FitCase{"designed_shape", 600, 800, Anchor::Middle, {0, 0}, 1, 5, 0},
                      FitCase{"top_edge_held", 540, 960, Anchor::Top, {0, 1}, 1, 6.6667f, 6 - 6.6667f},
                      FitCase{"bottom_edge_held", 540, 960, Anchor::Bottom, {1, 1}, 1, 6.6667f, -4 + 6.6667f},
                      FitCase{"wide_screen_clamped", 1600, 800, Anchor::Middle, {0, 0}, 2, 2, 0}),
    [](const auto& info) { return info.param.name; });

}  // namespace
