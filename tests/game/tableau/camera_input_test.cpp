// The table's camera under the fingers and the wheel: pinch and wheel zoom within the bounds,
// the zoom that frames the active player's cards (none laid: no NaN), the pan that a card under
// the finger holds back.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "framework/input/default_input_camera.h"
#include "game/tableau/camera_pan_input.h"
#include "game/tableau/camera_zoom_input.h"
#include "platform/input/input.h"
#include "platform/input/input_collector.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "tableau_fixture.h"

namespace {

using namespace Bagwright;

class CameraInputTest : public TableauTest::TableauFixture {
protected:
    void SetUp() override {
        TableauFixture::SetUp();
        Platform::Screen::Set(540, 960, 400);
        Platform::Input::Reset();
        Session().Loop().pollInput = [this] { fingers.Publish(); };
        Platform::GameObject& eye = Session().Scene().CreateObject("Main Camera");
        eye.GetTransform().SetPosition({0, 0, -10});
        camera = &eye.AddComponent<Platform::Camera>();
        eye.AddComponent<Pellmont::DefaultInputCamera>();
        pan = &eye.AddComponent<CameraPanInput>();
        pan->blockingLayers = Platform::LayerMask::FromLayer(8);
        zoom = &eye.AddComponent<CameraZoomInput>();
        Step();
    }
    void TearDown() override {
        Session().Loop().pollInput = nullptr;
        Platform::Input::Reset();
        Platform::Screen::Reset();
        TableauFixture::TearDown();
    }
    void Step(int frames = 1) { Session().Loop().RunFrames(frames, 1.0f / 60.0f); }

    Platform::InputCollector fingers;
    Platform::Camera* camera = nullptr;
    CameraPanInput* pan = nullptr;
    CameraZoomInput* zoom = nullptr;
};

TEST_F(CameraInputTest, PinchingCloserByAHundredPixelsOnA400DpiScreenWidensByAQuarter) {
    camera->SetOrthographicSize(5);
    fingers.FingerDown(1, {170, 480});
    fingers.FingerDown(2, {370, 480});
    Step();
    fingers.FingerMove(1, {220, 480});
    fingers.FingerMove(2, {320, 480});
    Step();
    EXPECT_NEAR(camera->OrthographicSize(), 5.25f, 1e-4);
    fingers.FingerUp(1, {220, 480});
    fingers.FingerUp(2, {320, 480});
    Step(2);
    EXPECT_FALSE(zoom->Pinching());
}

TEST_F(CameraInputTest, ZoomStaysWithinItsBounds) {
    zoom->SetZoom(0.5f);
    EXPECT_EQ(camera->OrthographicSize(), 1);
    zoom->SetZoom(40);
    EXPECT_EQ(camera->OrthographicSize(), 10);
}

struct Spread {
    float farthest;
    float level;
};
void PrintTo(const Spread& s, std::ostream* os) { *os << "farthest " << s.farthest; }

class ZoomLevels : public CameraInputTest, public ::testing::WithParamInterface<Spread> {};

TEST_P(ZoomLevels, FrameTheActivePlayersCards) {
    Place({"Armoury", {0, 0}});
    // A second card out to one side puts the centre half way: each lies half the gap from it.
    // It joins the bag as it lies; whether it could be laid there is not the camera's business.
    const int gap = int(GetParam().farthest * 2);
    if (gap > 0) Player().AddToBag(Lay({"Armoury", {gap, 0}}));
    EXPECT_EQ(zoom->GetZoomLevelFromCards(), GetParam().level);
}

INSTANTIATE_TEST_SUITE_P(Camera, ZoomLevels,
                         ::testing::Values(Spread{0, 6}, Spread{2, 6}, Spread{3, 8}, Spread{5, 10}, Spread{7, 12}));

TEST_F(CameraInputTest, WithoutCardsTheCameraNeitherMovesNorTurnsNaN) {
    const glm::vec3 before = camera->GetTransform().Position();
    EXPECT_EQ(zoom->GetZoomLevelFromCards(), 6);
    pan->ScoringPosition();
    zoom->ZoomToCards();
    Step(30);
    const glm::vec3 after = camera->GetTransform().Position();
    EXPECT_FALSE(std::isnan(after.x) || std::isnan(after.y));
    EXPECT_NEAR(after.x, before.x, 1e-4);
    EXPECT_EQ(camera->OrthographicSize(), 6);
}

TEST_F(CameraInputTest, AFingerOnACardDoesNotPanOneOnEmptyTableDoes) {
    Place({"Armoury", {0, 0}});
    // 96 pixels make a world unit at size 5 on this screen; the card's centre is the screen's.
    camera->SetOrthographicSize(5);
    fingers.FingerDown(1, {270, 480});
    Step();
    fingers.FingerMove(1, {366, 480});
    Step(30);
    fingers.FingerUp(1, {366, 480});
    Step(60);
    EXPECT_NEAR(camera->GetTransform().Position().x, 0, 1e-4) << "the card took the touch";

    fingers.FingerDown(2, {270, 900});
    Step();
    fingers.FingerMove(2, {366, 900});
    Step();
    fingers.FingerUp(2, {366, 900});
    Step(120);
    EXPECT_NEAR(pan->TargetPosition().x, -1, 1e-3) << "the world follows the finger";
    EXPECT_NEAR(camera->GetTransform().Position().x, -1, 1e-3) << "and the view settles there";
}

}  // namespace
