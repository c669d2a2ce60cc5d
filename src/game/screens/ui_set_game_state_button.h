// UISetGameStateButton: a button that asks the game for one fixed state.
#pragma once

#include "framework/core/pm_behaviour.h"
#include "game/data/game_state.h"
#include "platform/scene/signal.h"

namespace Bagwright {

class UISetGameStateButton : public Pellmont::PMBehaviour {
public:
    GameState state = GameState::NextPlayer;

    void Button_Clicked();

protected:
    void SafeInitialize() override;
    void OnDestroy() override;

private:
    Platform::ListenerId clicked;
};

}  // namespace Bagwright
