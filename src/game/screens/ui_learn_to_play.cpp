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
    if (Platform::GameObject* b = button.Get(); b && firstStartOnly) b->SetActive(Offered());
}

void UILearnToPlay::OnFrame() {
    Platform::GameObject* b = button.Get();
    const bool offered = Offered();
    if (b && b->ActiveSelf() != offered) b->SetActive(offered);
}

void UILearnToPlay::Begin() {
    GameManager* game = GameManager::Instance();
    if (!deal || !game || game->State() != GameState::Setup) return;
    if (UIScreensManager* screens = UIScreensManager::Instance(); screens && screens->CurrentModal()) screens->HideModal();
    BoardWizard::Instance().SelectGuidedGame(*deal);
    game->SetState(GameState::SquireSelect);
}

}  // namespace Bagwright
