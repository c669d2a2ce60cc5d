/*
 * Covers a choice with a clear button that catches the tap while the choice is not interactable
 * and answers with a help text. AddTo builds the catcher, fills the fields and connects the tap.
 * From then on a check on every frame shows or hides the catcher to match the choice.
 */
#include "game/screens/ui_locked_choice.h"

#include "game/screens/ui_screens_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_rect.h"

namespace Bagwright {

UILockedChoice& UILockedChoice::AddTo(Platform::Button& choice, std::string message) {
    Platform::GameObject& object = choice.GetGameObject();
    Platform::Image& surface = Platform::Ui::CreateImage(object, "LockedCatcher", Platform::Color::Clear());
    Platform::Ui::Fill(*surface.Rect());
    Platform::Button& catcher = surface.GetGameObject().AddComponent<Platform::Button>();
    catcher.SetTargetGraphic(&surface);
    UILockedChoice& locked = object.AddComponent<UILockedChoice>();
    locked.message = std::move(message);
    locked.choice = &choice;
    locked.catcher = &catcher;
    // Listening starts here: the fields were set after the component was created.
    locked.OnCreate();
    return locked;
}

void UILockedChoice::OnCreate() {
    Platform::Button* button = catcher.Get();
    // Without a catcher, or once connected, there is nothing to do, so a repeated call does not
    // connect the tap twice.
    if (!button || tapped.Connected()) return;
    tapped = button->Clicked().Connect(*this, &UILockedChoice::Tapped);
    Follow();
}

void UILockedChoice::OnFrame() { Follow(); }

void UILockedChoice::Follow() {
    const Platform::Button* locked = choice.Get();
    Platform::Button* button = catcher.Get();
    if (!button) return;
    // A choice that is interactable, or gone, hides the catcher.
    const bool show = locked && !locked->Interactable();
    if (button->GetGameObject().ActiveSelf() != show) button->GetGameObject().SetActive(show);
}

void UILockedChoice::Tapped() {
    const Platform::Button* locked = choice.Get();
    // The choice may have become interactable since the last frame's check.
    if (!locked || locked->Interactable()) return;
    if (UIScreensManager* screens = UIScreensManager::Instance()) screens->ShowInfoText(message);
}

}  // namespace Bagwright
