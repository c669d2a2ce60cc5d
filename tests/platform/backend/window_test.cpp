// The window on SDL's display-less driver: a screen at rest presents nothing after its first
// frame, however long it stays; one that moves presents each frame (paced, since no display
// waits for it), and a still frame after it is presented no more.
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/backend/sdl/window_runner.h"
#include "platform/loop/frame_loop.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_factory.h"
#include "support/media.h"

namespace {

// Counts the frames; moves its object a pixel a frame while `moving` says so.
class Mover : public Platform::Component {
public:
    int frame = 0;
    std::function<bool(int)> moving;

protected:
    void OnFrame() override {
        ++frame;
        if (moving && moving(frame)) {
            glm::vec3 p = GetTransform().LocalPosition();
            GetTransform().SetLocalPosition(p + glm::vec3(1, 0, 0));
        }
    }
};

class WindowTest : public ::testing::Test {
protected:
    WindowTest() {
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        if (driver) previousDriver = driver;
        setenv("SDL_VIDEODRIVER", "dummy", 1);
    }
    ~WindowTest() override {
        if (previousDriver) setenv("SDL_VIDEODRIVER", previousDriver->c_str(), 1);
        else unsetenv("SDL_VIDEODRIVER");
    }

    /// The frames (counted from 1) on which the window presented, over `frames` frames.
    std::vector<int> PresentedFrames(int frames, std::function<bool(int)> moving) {
        Platform::Scene scene;
        Platform::FrameLoop loop(scene);
        Mover* mover = nullptr;
        std::vector<int> presented;
        Platform::WindowSettings settings;
        settings.maxFrames = frames;
        settings.afterDraw = [&](const Platform::SaveFrame&) { presented.push_back(mover ? mover->frame : 0); };
        std::string error;
        const Platform::WindowRun run = Platform::RunInWindow(
            settings, TestSupport::LoadedMedia(), loop,
            [&] {
                Platform::Canvas& canvas = Platform::Ui::CreateCanvas(scene, "Screen");
                Platform::Ui::CreateImage(canvas.GetGameObject(), "Backdrop", Platform::Color(0.4f, 0.3f, 0.2f, 1),
                                          {400, 400});
                Platform::Image& marker = Platform::Ui::CreateImage(canvas.GetGameObject(), "Marker",
                                                                    Platform::Color::White(), {40, 40});
                mover = &marker.GetGameObject().AddComponent<Mover>();
                mover->moving = std::move(moving);
                return true;
            },
            error);
        EXPECT_EQ(run, Platform::WindowRun::Closed) << error;
        return presented;
    }

private:
    std::optional<std::string> previousDriver;
    TestSupport::MediaScope media;
};

TEST_F(WindowTest, AScreenAtRestPresentsNothing) {
    EXPECT_EQ(PresentedFrames(40, nullptr), std::vector<int>{1});
}

TEST_F(WindowTest, AScreenThatMovesPresentsEachFrameThatShowsSomethingNew) {
    const std::vector<int> presented = PresentedFrames(30, [](int frame) { return frame <= 10; });
    std::vector<int> expected;
    for (int frame = 1; frame <= 10; ++frame) expected.push_back(frame);
    EXPECT_EQ(presented, expected) << "at rest from the eleventh frame on";
}

}  // namespace
