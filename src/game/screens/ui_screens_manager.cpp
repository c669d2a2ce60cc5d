/*
 * Decides which canvas is on display, using a history of screens and one separate modal.
 * ChangeScreen adds to the history and Back removes from it; both go through HideCanvas and
 * ShowCanvas, which notify the screen components found on the canvas. The info calls fill a shared
 * text and then open the info canvas as the modal.
 */
#include "game/screens/ui_screens_manager.h"

#include "game/data/info.h"
#include "game/screens/screen_interfaces.h"
#include "platform/scene/scene.h"

namespace Bagwright {
namespace {

/// The screen components of a canvas: on its object and its active descendants, parents
/// before children, siblings in order.
template <class T>
std::vector<T*> ScreenComponents(Platform::Canvas& canvas) {
    std::vector<T*> found;
    canvas.GetGameObject().GetComponentsInChildren<T>(found);
    return found;
}

}  // namespace

void UIScreensManager::SafeInitialize() {
    SingletonMB::SafeInitialize();
    LogErrorIfUnset(StartCanvas, "StartCanvas");
    screenHistory.clear();
    if (Platform::Canvas* start = StartCanvas.Get()) {
        ShowCanvas(*start);
        screenHistory.emplace_back(start);
    }
}

void UIScreensManager::ShowCanvas(Platform::Canvas& canvas) {
    canvas.SetEnabled(true);
    // The canvas is enabled before its components update.
    for (IUpdatableScreen* screen : ScreenComponents<IUpdatableScreen>(canvas)) screen->UpdateUI();
}

// Going back switches the canvas off at once. Going forward, a canvas with transitions stays
// enabled here so that its animation can be seen. DisableScreen runs in both cases, possibly while
// the canvas is still visible.
void UIScreensManager::HideCanvas(Platform::Canvas& canvas, bool back) {
    std::vector<IAnimatedTransition*> animated = ScreenComponents<IAnimatedTransition>(canvas);
    if (animated.empty() || back) {
        canvas.SetEnabled(false);
    } else {
        for (IAnimatedTransition* a : animated) a->StartAnimation();
    }
    for (IDisableableScreen* screen : ScreenComponents<IDisableableScreen>(canvas)) screen->DisableScreen();
}

Platform::Canvas* UIScreensManager::CurrentScreen() const {
    return screenHistory.empty() ? nullptr : screenHistory.back().Get();
}

void UIScreensManager::ChangeScreen(Platform::Canvas& next) {
    if (Platform::Canvas* current = CurrentScreen()) HideCanvas(*current, false);
    // Recorded before it is shown, because a screen's UpdateUI may itself call ChangeScreen, as
    // the scoring screen does for the rune choice; that inner call must find this screen on top.
    screenHistory.emplace_back(&next);
    ShowCanvas(next);
}

void UIScreensManager::Back() {
    // The scene offers no back control on the start screen; going back from it would leave no
    // screen at all, so it is refused rather than emptying the history.
    if (screenHistory.size() < 2) {
        LogWarning("Back() on the first screen: there is no screen to go back to.");
        return;
    }
    if (Platform::Canvas* current = CurrentScreen()) HideCanvas(*current, true);
    screenHistory.pop_back();
    if (Platform::Canvas* below = CurrentScreen()) ShowCanvas(*below);
}

void UIScreensManager::ShowModal(Platform::Canvas& modal) {
    // One modal at a time: an open one is hidden, and its components notified, before the next
    // takes its place.
    if (currentModal) HideModal();
    currentModal = Platform::Ref<Platform::Canvas>(&modal);
    ShowCanvas(modal);
}

void UIScreensManager::HideModal() {
    Platform::Canvas* modal = currentModal.Get();
    if (!modal) {
        LogWarning("Tried to hide modal without one currently displayed.");
        return;
    }
    HideCanvas(*modal, false);
    currentModal.Reset();
}

void UIScreensManager::ShowInfo(const Data::Info& info) {
    if (Platform::TextLabel* label = InfoText.Get()) label->SetText(info.Text());
    shownInfo = &info;
    LogErrorIfUnset(InfoModal, "InfoModal");
    if (Platform::Canvas* modal = InfoModal.Get()) ShowModal(*modal);
}

void UIScreensManager::ShowInfoText(const std::string& text) {
    if (Platform::TextLabel* label = InfoText.Get()) label->SetText(text);
    // Plain text has no Info behind it, so the one from an earlier ShowInfo must not linger.
    shownInfo.Reset();
    LogErrorIfUnset(InfoModal, "InfoModal");
    if (Platform::Canvas* modal = InfoModal.Get()) ShowModal(*modal);
}

void UIScreensManager::ReloadScene() { GetScene().Reload(); }

// Updates the current screen again without hiding it first, so DisableScreen is not called and the
// history stays as it is.
void UIScreensManager::Debug_ReloadCanvas() {
    if (Platform::Canvas* current = CurrentScreen()) ShowCanvas(*current);
}

// The entry just beneath the current one: a history of A, B, C gives B. Modals are not in the
// history and do not count.
Platform::Canvas* UIScreensManager::LastScreen() const {
    return screenHistory.size() < 2 ? nullptr : screenHistory[screenHistory.size() - 2].Get();
}

}  // namespace Bagwright
