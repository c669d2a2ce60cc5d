// DevBoardInjector: a development shortcut that skips the setup menus: it builds a one-player
// board from authored decks and squires before its first frame, and can jump straight to the
// starting cards.
#pragma once

#include <memory>
#include <vector>

#include "framework/core/pm_behaviour.h"
#include "game/data/board.h"
#include "game/data/deck.h"
#include "game/data/squire.h"
#include "platform/scene/ref.h"

namespace Bagwright {

class DevBoardInjector : public Pellmont::PMBehaviour {
public:
    /// Authored: combined in order into the board's deck.
    std::vector<Platform::Ref<const Data::Deck>> decks;
    /// Authored: the squires of the board's single player, in order.
    std::vector<Platform::Ref<const Data::Squire>> squires;

    /// Stops the setup's wizard from building its own board, then installs the injected one.
    void Inject();
    /// Skips setup and squire selection: asks the scene's game state machine for the starting
    /// cards. Meant for an authored control.
    void StartGame();

    /// The board Inject() installs: the decks combined and shuffled once, and one player with
    /// the authored squires.
    std::unique_ptr<Data::Board> BuildBoard() const;

protected:
    void OnFirstFrame() override { Inject(); }
};

}  // namespace Bagwright
