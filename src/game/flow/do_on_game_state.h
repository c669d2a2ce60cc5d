// Authored reactions to game states: each handler whose state is entered is invoked with the
// state-changed announcement. Also Global, the two persistent mute flags.
#pragma once

#include <functional>
#include <vector>

#include "framework/core/pm_behaviour.h"
#include "game/data/game_state.h"
#include "game/data/game_state_changed_event.h"

namespace Bagwright {

class DoOnGameState : public Pellmont::PMBehaviour {
public:
    struct EventHandler {
        GameState State = GameState::Startup;
        /// The authored actions, each called with the announcement.
        std::vector<std::function<void(const GameStateChangedEvent&)>> OnEvent;
    };

    std::vector<EventHandler> Handlers;

    void GameState_Changed(const GameStateChangedEvent& e);

protected:
    void AddEventListeners() override;
};

/// The two mute flags, kept across runs.
class Global {
public:
    static bool MasterMuted();
    static void SetMasterMuted(bool value);
    static bool MusicMuted();
    static void SetMusicMuted(bool value);
};

}  // namespace Bagwright
