/*
 * Shows the chosen setup and leads from it into the first squire choice. UpdateUI reads the setup
 * from BoardWizard on each call and also undoes what an earlier exit left behind. Start goes
 * straight to ContinueAction for one player, while more players pass through a hand-over screen
 * that calls ContinueAction later. The exit is separate: StartAnimation plays it, and either the
 * clip's end or the timeout reaches HideCanvas.
 */
#include "game/screens/ui_confirm_screen.h"

#include "game/flow/board_wizard.h"
#include "game/flow/game_manager.h"
#include "game/flow/win_goal.h"
#include "game/screens/ui_screens_manager.h"
#include "game/screens/ui_start_turn.h"
#include "platform/scene/game_object.h"

namespace Bagwright {

using Selection = BoardWizard::DeckSelection;

void UIConfirmScreen::OnCreate() {
    if (Platform::Button* button = startButton.Get())
        startListener = button->Clicked().Connect(*this, &UIConfirmScreen::Start_Clicked);
    if (Platform::AnimationController* a = animator.Get())
        clipListener = a->ClipEnded().Connect(*this, &UIConfirmScreen::ClipEnded);
}

int UIConfirmScreen::ScoreRequiredToWin() const {
    const BoardWizard& wizard = BoardWizard::Instance();
    return GoalScore(wizard.StackingVariant, wizard.SelectedDecks);
}

void UIConfirmScreen::UpdateUI() {
    // Shown again (back from the hand-over): at rest, taking touches.
    StopRoutine(timeoutRoutine);
    // HideCanvas tests this handle, so it is emptied along with the stop and never names a routine
    // that is over.
    timeoutRoutine = {};
    if (Platform::AnimationController* a = animator.Get()) a->Play(ShownState);
    // StartAnimation turned touches off for the exit; without this reset a screen shown again
    // would not take them.
    if (Platform::UiGroup* g = group.Get()) {
        g->SetAlpha(1);
        g->SetBlocksTouches(true);
    }
    const BoardWizard& wizard = BoardWizard::Instance();
    const int players = wizard.PlayerCount();
    if (Platform::TextLabel* label = playerCount.Get())
        label->SetText(players == 1 ? std::string("1 Player") : std::to_string(players) + " Players");
    if (Platform::TextLabel* label = howToWinText.Get())
        label->SetText(players == 1 ? "Earn " + std::to_string(ScoreRequiredToWin()) + " pts to get hired!"
                                    : multiPlayerHowToWin);
    if (Platform::TextLabel* label = squireStacking.Get())
        label->SetText(wizard.StackingVariant ? "Squire Stacking Variant" : "Single Squire");
    const Selection decks = wizard.SelectedDecks;
    // The three objects exclude one another: with Both selected, only `both` is active, not the
    // two single-deck ones.
    if (Platform::GameObject* o = glimmerfall.Get()) o->SetActive(decks == Selection::Glimmerfall);
    if (Platform::GameObject* o = bagwright.Get()) o->SetActive(decks == Selection::Bagwright);
    if (Platform::GameObject* o = both.Get()) o->SetActive(decks == Selection::Both);
}

void UIConfirmScreen::Start_Clicked() {
    if (BoardWizard::Instance().PlayerCount() < 2) {
        ContinueAction();
        return;
    }
    Platform::Canvas* handOver = startScreen.Get();
    // The screen set on this object wins; the game manager's is only the fallback.
    if (!handOver && GameManager::Instance()) handOver = GameManager::Instance()->startTurnScreen.Get();
    UIScreensManager* screens = UIScreensManager::Instance();
    UIStartTurn* turn = handOver ? handOver->GetComponentInChildren<UIStartTurn>(true) : nullptr;
    if (!handOver || !screens || !turn) {
        // Without the hand-over the first player simply begins.
        ContinueAction();
        return;
    }
    // The action may run long after this click, so it holds a Ref and looks the screen up again
    // instead of keeping a bare `this`.
    Platform::Ref<UIConfirmScreen> self(this);
    // The action is in place before the screen changes, so the hand-over never appears without a
    // way on.
    turn->SetStartTurnAction([self] {
        if (UIConfirmScreen* confirm = self.Get()) confirm->ContinueAction();
    });
    screens->ChangeScreen(*handOver);
}

void UIConfirmScreen::ContinueAction() {
    if (GameManager* game = GameManager::Instance()) game->SetState(GameState::SquireSelect);
}

void UIConfirmScreen::StartAnimation() {
    if (Platform::UiGroup* g = group.Get()) g->SetBlocksTouches(false);
    Platform::AnimationController* a = animator.Get();
    // An animator that is absent or inactive would play no exit, so the canvas goes at once
    // instead of waiting for the timeout.
    if (!a || !a->IsActiveAndEnabled()) {
        HideCanvas();
        return;
    }
    a->Play(ExitState);
    StopRoutine(timeoutRoutine);
    timeoutRoutine = StartRoutine(HideAfterTimeout());
}

// Other states end here too, and the end of ShownState must not hide the screen.
void UIConfirmScreen::ClipEnded(const std::string& state) {
    if (state == ExitState) HideCanvas();
}

Platform::Routine UIConfirmScreen::HideAfterTimeout() {
    co_await Platform::RealSeconds{exitTimeout};
    // Emptied first, so that HideCanvas does not try to stop the very routine that is calling it.
    timeoutRoutine = {};
    HideCanvas();
}

void UIConfirmScreen::HideCanvas() {
    if (timeoutRoutine) {
        StopRoutine(timeoutRoutine);
        timeoutRoutine = {};
    }
    if (Platform::Canvas* canvas = GetComponent<Platform::Canvas>()) canvas->SetEnabled(false);
}

}  // namespace Bagwright
