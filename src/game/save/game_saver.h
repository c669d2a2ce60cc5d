// GameSaver: writes the game in progress to the save file after every step a player cannot
// take back, and removes it when the game is over. It writes at the end of a frame, once the
// flow has settled in a state that waits for a player, so a save never holds a step half done;
// a step whose frame ends mid-change is written at the end of the first frame that has settled.
#pragma once

#include <optional>

#include "framework/core/pm_behaviour.h"
#include "game/flow/game_state_changed_event.h"
#include "game/save/save_file.h"

namespace Bagwright {

class CardPlacedEvent;

class GameSaver : public Pellmont::PMBehaviour {
public:
    /// The file written to; by default the save of the preference store's data directory,
    /// none when the store is in memory.
    void SetFile(Save::SaveFile file) { saveFile = std::move(file); }
    const Save::SaveFile* File() const { return saveFile ? &*saveFile : nullptr; }

    /// Whether the game has changed since it was last written.
    bool Pending() const { return dirty; }
    /// Saves written by this saver.
    int Writes() const { return writes; }
    /// Writes now when the flow stands still in a state a game is saved in; true when written.
    bool SaveIfSettled();

protected:
    void SafeInitialize() override;
    void AddEventListeners() override;
    void RemoveEventListeners() override;
    void OnAfterFrame() override;

private:
    void StateChanged(const GameStateChangedEvent& e);
    void CardPlaced(const CardPlacedEvent& e);
    int SquiresRecruited() const;

    std::optional<Save::SaveFile> saveFile;
    bool dirty = false;
    int squires = 0;
    int writes = 0;
};

}  // namespace Bagwright
