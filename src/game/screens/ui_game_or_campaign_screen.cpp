/*
 * Records the chosen mode in the BoardWizard first and then changes to the canvas that goes with
 * it.
 */
#include "game/screens/ui_game_or_campaign_screen.h"

#include "game/flow/board_wizard.h"
#include "game/screens/ui_screens_manager.h"

namespace Bagwright {
namespace {

// Does nothing without a manager or a canvas; the mode has been selected by then all the same.
void Show(const Platform::Ref<Platform::Canvas>& screen) {
    UIScreensManager* screens = UIScreensManager::Instance();
    if (Platform::Canvas* canvas = screen.Get(); screens && canvas) screens->ChangeScreen(*canvas);
}

}  // namespace

void UIGameOrCampaignScreen::SetSingleplayer() {
    BoardWizard::Instance().SelectOrdinaryGame(1);
    Show(SinglePlayerNextScreen);
}

void UIGameOrCampaignScreen::SetCampaign() {
    BoardWizard::Instance().SelectCampaign();
    Show(CampaignScreen);
}

}  // namespace Bagwright
