/*
 * Subscribes to the button on its own object and passes its fixed state to the game manager on
 * each click; without a button or a manager nothing happens.
 */
#include "game/screens/ui_set_game_state_button.h"

#include "game/flow/game_manager.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"

namespace Bagwright {

void UISetGameStateButton::SafeInitialize() {
    if (Platform::Button* button = GetComponent<Platform::Button>())
        clicked = button->Clicked().Add(*this, &UISetGameStateButton::Button_Clicked);
    PMBehaviour::SafeInitialize();
}

void UISetGameStateButton::OnDestroy() {
    // The listener id kept from SafeInitialize is what identifies the subscription to remove.
    if (Platform::Button* button = GetComponent<Platform::Button>()) button->Clicked().Remove(clicked);
    PMBehaviour::OnDestroy();
}

void UISetGameStateButton::Button_Clicked() {
    if (GameManager* game = GameManager::Instance()) game->SetState(state);
}

}  // namespace Bagwright
