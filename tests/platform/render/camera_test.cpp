// The orthographic camera's conversions, and the order the draw list is built in.
#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list_builder.h"
#include "platform/render/sorting_layers.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_group.h"
#include "support/media.h"
#include "support/test_scene.h"

namespace {

using Platform::Camera;

// Checks how an orthographic camera converts between screen, viewport and world, and in what order
// sprites and canvases enter the draw list. The fixture sets a 600 x 800 screen and puts a camera
// at (2, 1, -10) in a new scene, so the expected numbers are offsets from that point. Screen size
// and sorting layers are static and would reach later tests, so the destructor resets both. The
// camera pointer refers to a component that the scene keeps and is set before a test body runs.
class CameraTest : public ::testing::Test {
protected:
    CameraTest() {
        Platform::Screen::Set(600, 800, 160);
        Platform::GameObject& o = test.Scene().CreateObject("Main Camera");
        o.GetTransform().SetPosition({2, 1, -10});
        camera = &o.AddComponent<Camera>();
    }
    ~CameraTest() override {
        Platform::Screen::Reset();
        Platform::SortingLayers::Reset();
    }
    TestSupport::TestScene test;
    Camera* camera = nullptr;
};

TEST_F(CameraTest, ScreenAndWorldMeetAtTheCameraAndTheEdges) {
    // The size is half the visible height, so 10 units fill 800 pixels, 80 per unit. With an
    // aspect of 0.75 the half width is 3.75, which puts the top right corner at (5.75, 6).
    camera->SetOrthographicSize(5);
    EXPECT_NEAR(camera->Aspect(), 0.75f, 1e-6);
    // The z of a screen point is the distance ahead of the camera: 10 from z = -10 lands on world
    // depth 0. The corner below passes 0 and stays in the camera's own plane.
    glm::vec3 centre = camera->ScreenToWorldPoint({300, 400, 10});
    EXPECT_NEAR(glm::distance(centre, glm::vec3(2, 1, 0)), 0, 1e-5)
        << "the screen centre, 10 units ahead";
    glm::vec3 topRight = camera->ScreenToWorldPoint({600, 800, 0});
    EXPECT_NEAR(topRight.x, 2 + 5 * 0.75f, 1e-5) << "half the width is size times aspect";
    EXPECT_NEAR(topRight.y, 1 + 5, 1e-5) << "size is half the height";
    // Three units left and 2.5 up from the camera become 60, 600 in pixels, with z = 4 + 10 = 14.
    // The z has to be carried along, or the way back could not restore the depth.
    glm::vec3 back = camera->WorldToScreenPoint({-1, 3.5f, 4});
    glm::vec3 again = camera->ScreenToWorldPoint(back);
    EXPECT_NEAR(glm::distance(again, glm::vec3(-1, 3.5f, 4)), 0, 1e-4) << "round trip";
    EXPECT_NEAR(back.z, 14, 1e-5) << "z is the distance in front of the camera";
    glm::vec3 v = camera->WorldToViewportPoint({2, 6, 0});
    EXPECT_NEAR(v.x, 0.5f, 1e-6);
    EXPECT_NEAR(v.y, 1, 1e-6);
}

TEST_F(CameraTest, AViewportRectangleMapsIntoItsPartOfTheScreen) {
    // The rectangle is in fractions of the screen. The right half is 300 x 800 pixels and starts
    // at x = 300, so a point straight ahead of the camera lands at 300 + 150 = 450.
    camera->SetViewportRect({0.5f, 0, 0.5f, 1});
    EXPECT_NEAR(camera->Aspect(), 300.0f / 800.0f, 1e-6);
    glm::vec3 s = camera->WorldToScreenPoint({2, 1, 0});
    EXPECT_NEAR(s.x, 450, 1e-3);
    EXPECT_NEAR(s.y, 400, 1e-3);
    camera->SetAspect(2);
    EXPECT_EQ(camera->Aspect(), 2) << "an explicit aspect wins";
}

TEST_F(CameraTest, DrawOrderFollowsLayersOrdersDepthThenCanvases) {
    TestSupport::MediaScope media;
    // The number given with a layer decides its place. It ranks above the sort order, so "back"
    // with order 50 is still drawn before the cards with orders 1 and 3.
    Platform::SortingLayers::Register("Background", -10);
    Platform::SortingLayers::Register("Cards", 5);
    // Writes the sort order into the red channel so that a draw command can be recognised later:
    // order 1 becomes 0.21, and the reading loop gets it back as 21 - 20. The 20 keeps red above
    // zero, which the loop needs to tell a sprite from the clear.
    auto sprite = [&](const char* name, const char* layer, int order, float z) {
        Platform::GameObject& o = test.Scene().CreateObject(name);
        o.GetTransform().SetPosition({2, 1, z});
        auto& r = o.AddComponent<Platform::SpriteRenderer>(Platform::Sprite::Solid({100, 100}));
        r.SetSortingLayer(layer);
        r.SetSortOrder(order);
        r.SetColor(Platform::Color(float(order + 20) / 100.0f, 0, 0, 1));
        return &r;
    };
    sprite("card high", "Cards", 3, 0);
    sprite("back", "Background", 50, 0);
    // Keeps the red of order 1 and adds green as a mark for the farther card, which would
    // otherwise look the same as its near twin in the list.
    sprite("card low far", "Cards", 1, 5)->SetColor(Platform::Color(0.21f, 0.5f, 0, 1));
    sprite("card low near", "Cards", 1, -5);
    camera->SetBackgroundColor(Platform::Color(0, 0, 0, 1));
    // The canvas with order 2 is made before the one with order 1, so creation order alone would
    // give the wrong result. Images are told apart by their blue value.
    Platform::Canvas& hud =
        Platform::Ui::CreateCanvas(test.Scene(), "Hud", Platform::CanvasMode::ScreenSpace, 2);
    Platform::Canvas& menu =
        Platform::Ui::CreateCanvas(test.Scene(), "Menu", Platform::CanvasMode::ScreenSpace, 1);
    Platform::Ui::CreateImage(hud.GetGameObject(), "HudImage", Platform::Color(0, 0, 0.9f, 1));
    Platform::Ui::CreateImage(menu.GetGameObject(), "MenuImage", Platform::Color(0, 0, 0.1f, 1));
    auto& faded =
        Platform::Ui::CreateImage(menu.GetGameObject(), "Faded", Platform::Color(0, 0, 0.2f, 1));
    faded.GetGameObject().AddComponent<Platform::UiGroup>().SetAlpha(0.5f);
    // Sits under the half-faded image with a group alpha of its own of 0. It must produce no
    // command, so no "ui 3" appears below.
    Platform::Ui::CreateImage(faded.GetGameObject(), "Invisible", Platform::Color(0, 0, 0.3f, 1))
        .GetGameObject()
        .AddComponent<Platform::UiGroup>()
        .SetAlpha(0);

    Platform::DrawList list;
    Platform::DrawListBuilder builder;
    builder.Build(test.Scene(), list);
    std::vector<std::string> order;
    // Turns commands back into names by the first vertex's colour. Blue is tested first and marks
    // an image, red marks a sprite, and the black left over is the background clear.
    for (const auto& c : list) {
        const Platform::Color col = c.quad[0].color;
        if (col.b > 0) {
            order.push_back("ui " + std::to_string(int(std::lround(col.b * 10))) + " a" +
                            std::to_string(int(std::lround(col.a * 10))));
        } else if (col.r > 0) {
            order.push_back("sprite " + std::to_string(int(std::lround(col.r * 100)) - 20) +
                            (col.g > 0 ? " far" : ""));
        } else {
            order.push_back("clear");
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{"clear", "sprite 50", "sprite 1 far", "sprite 1",
                                               "sprite 3", "ui 1 a10", "ui 2 a5", "ui 9 a10"}))
        << "background layer first; the farther of two equal cards first; menu (1) under hud (2); "
           "groups fade, an invisible one is left out";
}

}  // namespace
