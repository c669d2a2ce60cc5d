/*
 * Decides whether the guided game is on offer, keeps the button and pictures in step with that,
 * and starts the game on request. The offer is checked on enabling for the title's variant and
 * again on each frame for both.
 */
#include "game/screens/ui_learn_to_play.h"

#include "game/flow/board_wizard.h"
#include "game/flow/game_manager.h"
#include "game/records/records_file.h"
#include "game/screens/ui_screens_manager.h"
#include "platform/scene/game_object.h"

namespace Bagwright {

bool UILearnToPlay::Offered() const {
    if (!deal) return false;
    // The title's offer is settled before its first layout, so nothing on it moves later.
    if (!firstStartOnly) {
        const GameManager* game = GameManager::Instance();
        return game && game->State() == GameState::Setup;
    }
    // The records are loaded from file only once, because this is asked on every frame; the
    // mutable fields hold the answer from then on.
    if (!recordsRead) {
        Records::PlayerRecords records;
        std::string message;
        Records::RecordsFile::ForPreferences().Load(records, message);
        firstStart = records.GamesPlayed() == 0;
        recordsRead = true;
    }
    return firstStart;
}

void UILearnToPlay::OnEnable() {
    PMBehaviour::OnEnable();
    if (firstStartOnly) ShowOffer(Offered());
}

void UILearnToPlay::OnFrame() {
    Platform::GameObject* b = button.Get();
    const bool offered = Offered();
    // Buttons and pictures are touched only when the button's state differs from the offer.
    if (b && b->ActiveSelf() != offered) ShowOffer(offered);
}

void UILearnToPlay::ShowOffer(bool offered) {
    if (Platform::GameObject* b = button.Get()) b->SetActive(offered);
    // One gold button on the title: the first choice a new player should make.
    if (mainPicture.empty() || plainPicture.empty()) return;
    if (Platform::Image* image = face.Get()) image->SetSprite(Platform::Sprite::FromTexture(offered ? mainPicture : plainPicture));
    if (Platform::Image* image = ordinary.Get()) image->SetSprite(Platform::Sprite::FromTexture(offered ? plainPicture : mainPicture));
}

void UILearnToPlay::Begin() {
    GameManager* game = GameManager::Instance();
    // The state is checked again here, so a call outside Setup does nothing and can't interrupt a
    // running game.
    if (!deal || !game || game->State() != GameState::Setup) return;
    if (UIScreensManager* screens = UIScreensManager::Instance(); screens && screens->CurrentModal()) screens->HideModal();
    // The deal is selected before the state changes, so anything that reacts to the squire
    // selection finds it already chosen.
    BoardWizard::Instance().SelectGuidedGame(*deal);
    game->SetState(GameState::SquireSelect);
}

}  // namespace Bagwright
