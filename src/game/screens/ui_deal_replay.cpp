/*
 * Polls until the Setup state, then fills the wizard from the replay before starting, since the
 * start reads the wizard's choices.
 */
#include "game/screens/ui_deal_replay.h"

#include "game/flow/board_wizard.h"
#include "game/flow/game_deal.h"
#include "game/flow/game_manager.h"
#include "game/screens/ui_confirm_screen.h"

namespace Bagwright {

void UIDealReplay::OnFrame() {
    GameManager* game = GameManager::Instance();
    GameDeal* deal = GameDeal::Instance();
    if (!game || !deal || game->State() != GameState::Setup) return;
    std::optional<DealSetup> replay = deal->TakeReplay();
    if (!replay) return;
    GameDeal::Fill(BoardWizard::Instance(), *replay);
    // A deal with a quest goes straight to the squire choice, without the multiplayer hand-over.
    if (UIConfirmScreen* c = confirm.Get(); c && !replay->quest) {
        c->Start_Clicked();
    } else {
        game->SetState(GameState::SquireSelect);
    }
}

}  // namespace Bagwright
