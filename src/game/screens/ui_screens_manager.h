// UIScreensManager: exactly one current screen (a canvas), the history of screens entered, at
// most one modal over it, and the scene reload that restarts a game.
#pragma once

#include <string>
#include <vector>

#include "framework/core/singleton.h"
#include "platform/scene/ref.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text_label.h"

namespace Bagwright {

namespace Data {
class Info;
}

class UIScreensManager : public Pellmont::SingletonMB<UIScreensManager> {
public:
    /// The first screen, shown at initialisation (the title menu).
    Platform::Ref<Platform::Canvas> StartCanvas;
    /// The information panel and the label in it that shows an Info text.
    Platform::Ref<Platform::Canvas> InfoModal;
    Platform::Ref<Platform::TextLabel> InfoText;

    /// Hides the current screen (forward change), pushes `next` and shows it.
    void ChangeScreen(Platform::Canvas& next);
    /// Hides the current screen (backward change, no exit animation) and shows the one below.
    void Back();
    void ShowModal(Platform::Canvas& modal);
    void HideModal();
    void ShowInfo(const Data::Info& info);
    /// The information panel with a text of the game's own (rich text).
    void ShowInfoText(const std::string& text);
    /// The help page the information panel shows; null for a text of the game's own.
    const Data::Info* ShownInfo() const { return shownInfo.Get(); }
    void HideInfo() { HideModal(); }
    /// Loads the scene again by its name: every manager and screen starts afresh.
    void ReloadScene();
    /// Shows the current screen again without touching the history.
    void Debug_ReloadCanvas();
    /// The screen below the current one, or null.
    Platform::Canvas* LastScreen() const;
    Platform::Canvas* CurrentScreen() const;
    Platform::Canvas* CurrentModal() const { return currentModal.Get(); }
    size_t HistorySize() const { return screenHistory.size(); }
    /// The screen entered `index` changes ago counted from the start (0 is the start screen).
    Platform::Canvas* ScreenAt(size_t index) const {
        return index < screenHistory.size() ? screenHistory[index].Get() : nullptr;
    }

    /// Enables the canvas and refreshes its screen components in hierarchy order.
    void ShowCanvas(Platform::Canvas& canvas);
    /// Starts exit animations on a forward change (or disables the canvas at once), then tells
    /// the screen components it is hidden.
    void HideCanvas(Platform::Canvas& canvas, bool back = false);

protected:
    void SetInstance() override { SingletonMB::SetInstance(false, true); }
    void SafeInitialize() override;

private:
    std::vector<Platform::Ref<Platform::Canvas>> screenHistory;
    Platform::Ref<Platform::Canvas> currentModal;
    Platform::Ref<const Data::Info> shownInfo;
};

}  // namespace Bagwright
