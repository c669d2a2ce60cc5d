// The summary before a game: players, squire variant, the goal and the decks, and Start. It
// leaves by an exit animation; the canvas is hidden when the clip ends, and at the latest after
// `exitTimeout`, so a missing clip or end event never leaves it over the game.
#pragma once

#include <string>

#include "game/screens/screen_interfaces.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/signal.h"
#include "platform/ui/animation_controller.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_group.h"

namespace Bagwright {

class UIConfirmScreen : public Platform::Component, public IUpdatableScreen, public IAnimatedTransition {
public:
    /// The animator's state that plays the exit, and the one that shows the screen at rest.
    static constexpr const char* ExitState = "Exit";
    static constexpr const char* ShownState = "Shown";

    Platform::Ref<Platform::TextLabel> playerCount;
    Platform::Ref<Platform::TextLabel> squireStacking;
    Platform::Ref<Platform::TextLabel> howToWinText;
    std::string multiPlayerHowToWin = "Beat your opponents to get hired!";
    Platform::Ref<Platform::GameObject> glimmerfall, bagwright, both;
    Platform::Ref<Platform::Button> startButton;
    /// The hand-over screen (carries a UIStartTurn); the game's own when unset.
    Platform::Ref<Platform::Canvas> startScreen;
    Platform::Ref<Platform::AnimationController> animator;
    /// Stops touches reaching the screen while it leaves.
    Platform::Ref<Platform::UiGroup> group;
    /// Seconds after which a leaving screen is hidden even if its clip has not ended.
    float exitTimeout = 0.5f;

    void UpdateUI() override;
    void StartAnimation() override;
    void Start_Clicked();
    /// The setup is complete: the first squire choice.
    void ContinueAction();
    /// Disables the canvas on this object (the end of the exit).
    void HideCanvas();
    int ScoreRequiredToWin() const;

protected:
    void OnCreate() override;

private:
    void ClipEnded(const std::string& state);
    Platform::Routine HideAfterTimeout();

    Platform::Connection startListener;
    Platform::Connection clipListener;
    Platform::RoutineHandle timeoutRoutine;
};

}  // namespace Bagwright
