// The player the tableau acts for: the turn manager's active player.
#pragma once

namespace Bagwright {

namespace Data {
class Player;
}

/// The turn manager's active player; null without a turn manager or an active player.
Data::Player* ActivePlayer();

}  // namespace Bagwright
