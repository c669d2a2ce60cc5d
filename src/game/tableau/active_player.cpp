#include "game/tableau/active_player.h"

#include "game/flow/turn_manager.h"

namespace Bagwright {

Data::Player* ActivePlayer() {
    TurnManager* turns = TurnManager::Instance();
    return turns ? turns->ActivePlayer() : nullptr;
}

}  // namespace Bagwright
