// The announcement the game manager makes of every change of GameState. Listeners (in-play
// cards among them) name it here without needing the manager itself.
#pragma once

#include "framework/core/state_machine.h"
#include "game/data/game_state.h"

namespace Bagwright {

class GameManager;

using GameStateChangedEvent = Pellmont::SingletonStateMachine<GameManager, GameState>::StateChangedEvent;

}  // namespace Bagwright
