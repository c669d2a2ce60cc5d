/*
 * Passes the chosen number of players to the board wizard as an ordinary game, then changes to the
 * next screen.
 */
#include "game/screens/ui_player_count_screen.h"

#include "game/flow/board_wizard.h"
#include "game/screens/ui_screens_manager.h"

namespace Bagwright {

void UIPlayerCountScreen::SetPlayerCount(int count) {
    BoardWizard::Instance().SelectOrdinaryGame(count);
    UIScreensManager* screens = UIScreensManager::Instance();
    if (Platform::Canvas* next = NextScreen.Get(); screens && next) screens->ChangeScreen(*next);
}

}  // namespace Bagwright
