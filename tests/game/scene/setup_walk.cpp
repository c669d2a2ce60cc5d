/*
 * Drives the setup screens by taps and reads the carousel's portraits back as squires.
 * WalkToSummary expects the title to be showing, StartFromSummary carries on from the summary it
 * reaches, and RecruitShownSquire then takes one squire per call. Nothing is remembered between
 * calls except the unlock, which goes into the preferences; the rest is read from the scene each
 * time.
 */
#include "game/scene/setup_walk.h"

#include <gtest/gtest.h>

#include "game/data/game_state.h"
#include "game/scene/screen_paths.h"
#include "game/screens/ui_squire_selection_screen.h"
#include "game/screens/ui_squire_selection_squire.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/storage/preferences.h"

namespace SceneTest {

using Bagwright::Data::Squire;

void UnlockExpansion() { Platform::Preferences::SetInt("glimmerfallunlocked", 1); }

void WalkToSummary(TestSupport::UiRobot& robot, const OrdinaryGame& game) {
    robot.Tap(Bagwright::Paths::Title::SingleGame);
    namespace Paths = Bagwright::Paths;
    robot.Tap(Paths::PlayerCount::Players(game.players));
    robot.Tap(game.decks == Decks::Base        ? Paths::Decks::Base
              : game.decks == Decks::Expansion ? Paths::Decks::Expansion
                                               : Paths::Decks::Both);
    robot.Tap(game.stacking ? Paths::Stacking::Two : Paths::Stacking::Single);
}

void StartFromSummary(TestSupport::UiRobot& robot, int players) {
    robot.Tap(Bagwright::Paths::Summary::Start);
    if (players > 1) {
        robot.WaitUntilInteractable("UI/StartTurnScreen/StartTurnButton");
        robot.Tap("UI/StartTurnScreen/StartTurnButton");
    }
    robot.WaitForState(Bagwright::GameState::SquireSelect);
}

const Squire* EnlargedSquire(TestSupport::UiRobot& robot) {
    Platform::GameObject* row = robot.Find(RowPath);
    if (!row) return nullptr;
    for (Platform::GameObject* portrait : row->GetChildren()) {
        // A portrait counts as enlarged within 0.001 of the full scale, so rounding cannot hide
        // it, while one that is still growing is passed over.
        if (portrait->GetTransform().LocalScale().x < Bagwright::UISquireSelectionScreen::EnlargedScale - 1e-3f)
            continue;
        auto* entry = portrait->GetComponent<Bagwright::UISquireSelectionSquire>();
        return entry ? entry->Squire.Get() : nullptr;
    }
    return nullptr;
}

// Empty when there is no row. A squire with several portraits is listed once for each.
std::vector<const Squire*> CarouselSquires(TestSupport::UiRobot& robot) {
    std::vector<const Squire*> squires;
    if (Platform::GameObject* row = robot.Find(RowPath)) {
        for (Platform::GameObject* portrait : row->GetChildren()) {
            if (auto* entry = portrait->GetComponent<Bagwright::UISquireSelectionSquire>())
                squires.push_back(entry->Squire.Get());
        }
    }
    return squires;
}

const Squire* RecruitShownSquire(TestSupport::UiRobot& robot) {
    robot.WaitUntilInteractable(ContinuePath, SpinFrames);
    // The portrait grows in while Continue is already offered; wait for it to be shown whole.
    robot.WaitUntil("the chosen portrait enlarged", [&] { return EnlargedSquire(robot) != nullptr; });
    // Read before the tap, because Continue may start a fresh carousel in which no portrait is
    // enlarged.
    const Squire* shown = EnlargedSquire(robot);
    robot.Tap(ContinuePath);
    return shown;
}

}  // namespace SceneTest
