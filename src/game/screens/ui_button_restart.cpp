#include "game/screens/ui_button_restart.h"

#include "game/screens/ui_screens_manager.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"

namespace Bagwright {

void UIButtonRestart::SafeInitialize() {
    if (Platform::Button* button = GetComponent<Platform::Button>())
        clicked = button->Clicked().Connect(*this, &UIButtonRestart::Button_Clicked);
    PMBehaviour::SafeInitialize();
}

void UIButtonRestart::Button_Clicked() {
    if (Mode != RestartMode::ReloadScene) return;
    // The same restart as the screen manager's, so a new game starts with every manager new.
    if (UIScreensManager* screens = UIScreensManager::Instance()) {
        screens->ReloadScene();
    } else {
        GetScene().Reload();
    }
}

}  // namespace Bagwright
