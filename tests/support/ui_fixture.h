// A test scene with a 540 × 960 screen, the bundled fonts, a pointer dispatcher and a robot.
#pragma once

#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_input.h"
#include "platform/ui/ui_rect.h"
#include "support/media.h"
#include "support/test_scene.h"
#include "support/ui_robot.h"

namespace UiTest {

class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        Platform::Screen::Set(540, 960, 160);
        test.Scene().CreateObject("Events").AddComponent<Platform::UiInput>();
    }
    ~UiFixture() override { Platform::Screen::Reset(); }

    Platform::Scene& Scene() { return test.Scene(); }
    /// A screen canvas at scale 1 (the reference resolution is the screen's).
    Platform::Canvas& MakeCanvas(const char* name = "Canvas", int order = 0) {
        Platform::Canvas& c =
            Platform::Ui::CreateCanvas(Scene(), name, Platform::CanvasMode::ScreenSpace, order);
        c.UpdateLayout();
        return c;
    }
    void Layout() { Platform::Canvas::UpdateAllLayouts(Scene()); }

    TestSupport::MediaScope media;
    TestSupport::TestScene test;
    TestSupport::UiRobot robot{test};
};

}  // namespace UiTest
