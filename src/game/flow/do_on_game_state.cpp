/*
 * Runs authored actions when the game's state changes, and reads and writes the saved mute flags.
 * AddEventListeners subscribes GameState_Changed, which calls the actions of every handler whose
 * state matches, in list order.
 */
#include "game/flow/do_on_game_state.h"

#include "framework/core/event_dispatcher.h"
#include "framework/core/player_pref.h"
#include "game/data/constants.h"

namespace Bagwright {
namespace {

using Pellmont::Events::EventDelegate;
using Pellmont::Events::EventDispatcher;

}  // namespace

void DoOnGameState::AddEventListeners() {
    Hold(EventDispatcher::Subscribe(EventDelegate<GameStateChangedEvent>::Of<&DoOnGameState::GameState_Changed>(this)));
}

void DoOnGameState::GameState_Changed(const GameStateChangedEvent& e) {
    // The lists are walked in place, so an action must not add or remove handlers or actions.
    for (const EventHandler& handler : Handlers) {
        if (handler.State != e.State) continue;
        for (const auto& action : handler.OnEvent) {
            // Calling an empty std::function would throw, hence the test.
            if (action) action(e);
        }
    }
}

namespace Prefs = Constants::Audio::Prefs;

bool Global::MasterMuted() { return PlayerPrefHelper::GetValue(Prefs::MasterMuted); }
void Global::SetMasterMuted(bool value) { PlayerPrefHelper::SetValue(Prefs::MasterMuted, value); }
bool Global::MusicMuted() { return PlayerPrefHelper::GetValue(Prefs::MusicMuted); }
void Global::SetMusicMuted(bool value) { PlayerPrefHelper::SetValue(Prefs::MusicMuted, value); }

}  // namespace Bagwright
