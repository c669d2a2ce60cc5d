/*
 * Runs authored actions when a game state is announced, and stores the two mute flags as player
 * preferences. The two parts share no state.
 */
#include "game/flow/do_on_game_state.h"

#include "framework/core/event_dispatcher.h"
#include "framework/core/player_pref.h"

namespace Bagwright {
namespace {

using Pellmont::Events::EventDelegate;
using Pellmont::Events::EventDispatcher;

// A function-local static is built on first use, so the preference does not depend on the order in
// which globals are initialised.
const PlayerPref<bool>& MasterMutedPref() {
    static const PlayerPref<bool> pref("master_volume_muted", false);
    return pref;
}

const PlayerPref<bool>& MusicMutedPref() {
    static const PlayerPref<bool> pref("music_volume_muted", false);
    return pref;
}

}  // namespace

void DoOnGameState::AddEventListeners() {
    EventDispatcher::AddListener(EventDelegate<GameStateChangedEvent>::Of<&DoOnGameState::GameState_Changed>(this));
}

// Has to name the same method and object as AddEventListeners(), so that the delegate matches the
// one registered.
void DoOnGameState::RemoveEventListeners() {
    EventDispatcher::RemoveListener(
        EventDelegate<GameStateChangedEvent>::Of<&DoOnGameState::GameState_Changed>(this));
}

// Several handlers may name the same state; they run in list order. An action must not add or
// remove handlers, because that would invalidate the loop over Handlers.
void DoOnGameState::GameState_Changed(const GameStateChangedEvent& e) {
    for (const EventHandler& handler : Handlers) {
        if (handler.State != e.State) continue;
        for (const auto& action : handler.OnEvent) {
            if (action) action(e);
        }
    }
}

bool Global::MasterMuted() { return PlayerPrefHelper::GetValue(MasterMutedPref()); }
void Global::SetMasterMuted(bool value) { PlayerPrefHelper::SetValue(MasterMutedPref(), value); }
bool Global::MusicMuted() { return PlayerPrefHelper::GetValue(MusicMutedPref()); }
void Global::SetMusicMuted(bool value) { PlayerPrefHelper::SetValue(MusicMutedPref(), value); }

}  // namespace Bagwright
