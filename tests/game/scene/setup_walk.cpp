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
    robot.Tap("UI/PlayerCountScreen/CountButtons/Players" + std::to_string(game.players) + "Button");
    const char* deck = game.decks == Decks::Base        ? "BagwrightDeckButton"
                       : game.decks == Decks::Expansion ? "GlimmerfallDeckButton"
                                                        : "CombinedDeckButton";
    robot.Tap(std::string("UI/DeckSelectScreen/DeckButtons/") + deck);
    robot.Tap(std::string("UI/StackingScreen/VariantButtons/") +
              (game.stacking ? "StackingButton" : "SingleSquireButton"));
}

void StartFromSummary(TestSupport::UiRobot& robot, int players) {
    robot.Tap("UI/ConfirmScreen/StartButton");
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
        if (portrait->GetTransform().LocalScale().x < Bagwright::UISquireSelectionScreen::EnlargedScale - 1e-3f)
            continue;
        auto* entry = portrait->GetComponent<Bagwright::UISquireSelectionSquire>();
        return entry ? entry->Squire.Get() : nullptr;
    }
    return nullptr;
}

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
    const Squire* shown = EnlargedSquire(robot);
    robot.Tap(ContinuePath);
    return shown;
}

}  // namespace SceneTest
