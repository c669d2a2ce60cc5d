// SavedGameOffer: the title's side of a saved game. While the title is shown it looks for a
// save in the data directory and offers Continue when there is one to continue; Continue lays
// the game out again at the step it was saved. A save that cannot be continued is set aside
// with an error naming it, and no Continue is offered. Starting a new game over a saved one
// asks first.
#pragma once

#include <functional>
#include <optional>

#include "framework/core/pm_behaviour.h"
#include "game/save/game_restore.h"
#include "game/save/saved_game.h"
#include "platform/scene/ref.h"

namespace Platform {
class Canvas;
class GameObject;
class UiRect;
}  // namespace Platform

namespace Bagwright {

class ContentSet;

class SavedGameOffer : public Pellmont::PMBehaviour {
public:
    /// Authored: what the saved game's records are found in.
    const ContentSet* content = nullptr;
    /// Authored: the Continue button, shown only while there is a game to continue.
    Platform::Ref<Platform::GameObject> continueButton;
    /// Authored: the question asked before a new game replaces a saved one.
    Platform::Ref<Platform::Canvas> confirmPanel;
    /// Authored: the title picture, anchored to the top of the screen, made shorter while the
    /// column of mode buttons (Continue among them) needs its room.
    Platform::Ref<Platform::UiRect> art;
    /// Authored: the column of mode buttons, standing on the screen's foot and growing upward
    /// with the choices it shows.
    Platform::Ref<Platform::UiRect> modes;

    /// Whether a saved game is offered.
    bool Offered() const { return saved.has_value(); }
    /// Looks for the save again and shows or hides Continue.
    void Refresh();
    /// Continue's action: the saved game goes on where it was saved. A save that the rules
    /// refuse is set aside with an error and the title comes back without Continue.
    void Continue();
    /// A mode button's action: `start` runs at once when no game is saved; otherwise the
    /// question is asked, and the saved game is given up only when the player confirms.
    void StartNewGame(std::function<void()> start);
    /// The question's answers.
    void ConfirmNewGame();
    void KeepSavedGame();

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    void Show(bool offered);

    std::optional<Save::SavedGame> saved;
    Save::ResolvedGame resolved;
    std::function<void()> pendingStart;
    float artHeight = 0;
    float modesHeight = -1;
    float fittedScreenHeight = 0;
    bool fitPending = false;
};

}  // namespace Bagwright
