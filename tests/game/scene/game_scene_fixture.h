// The whole game scene on the shipped content, on a 540 × 960 screen with the bundled fonts,
// driven by a robot finger: the fixture every screen test starts from.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/content/content_set.h"
#include "game/scene/game_scene.h"
#include "support/media.h"
#include "support/test_scene.h"
#include "support/ui_robot.h"

namespace SceneTest {

class GameSceneFixture : public ::testing::Test {
protected:
    GameSceneFixture();
    ~GameSceneFixture() override;

    Platform::Scene& Scene() { return test.Scene(); }
    /// The canvas of the screen the manager shows now (null before it initialised).
    const Platform::Canvas* CurrentScreen() const;
    /// Every button on `screen` is large enough for a fingertip (72 × 72); `shot` names it.
    static void ExpectFingerSized(const Platform::Canvas& screen, const std::string& shot);
    /// Every control shown on `screen` that can be pressed (buttons, switches, scrolling lists)
    /// lies wholly on the screen and is clear of every other (a control inside another, a row
    /// inside a list, or a card laid centred on its pile, is the other's business); every button
    /// is large enough for a fingertip.
    static void ExpectControlsFit(const Platform::Canvas& screen, const std::string& shot);
    /// Every fitted text shown on `screen` fits its box, and is shrunk only as far as it must be.
    static void ExpectTextsFit(const Platform::Canvas& screen, const std::string& shot);
    /// With PM_SHOTS_DIR set, draws the scene at the screen's size there as NAME.png, for a
    /// person to look at.
    void SavePicture(const std::string& name);

    // The scene points into the content: declared first, so it is destroyed last.
    std::unique_ptr<Bagwright::ContentSet> content;
    Bagwright::GameSceneContent sceneContent;
    TestSupport::MediaScope media;
    TestSupport::TestScene test;
    TestSupport::UiRobot robot{test};
};

}  // namespace SceneTest
