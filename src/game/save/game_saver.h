// GameSaver: saves the game in progress after every step a player cannot take back, and
// removes the save once the finished game's last screen is left (a game killed on that screen
// shows it again, without counting the game twice). The game is read at the end of a frame, once the flow
// has settled in a state that waits for a player, so a save never holds a step half done (a
// step whose frame ends mid-change is read at the end of the first frame that has settled, and a
// morph rune's choice once its screen is left); the file itself is written off the frame.
#pragma once

#include <cstddef>
#include <memory>

#include "framework/core/pm_behaviour.h"
#include "game/data/game_state_changed_event.h"
#include "game/save/save_writer.h"

namespace Bagwright {

class CardPlacedEvent;

class GameSaver : public Pellmont::PMBehaviour {
public:
    /// The file written to; by default the save of the preference store's data directory,
    /// none when the store is in memory.
    void SetFile(Save::SaveFile file);
    /// Null while nothing is saved.
    const Save::SaveFile* File() const { return writer ? &writer->File() : nullptr; }
    /// Waits until every save asked for is on the disk.
    void Flush();

    /// Whether the game has changed since it was last written.
    bool Pending() const { return dirty; }
    /// Saves written by this saver.
    int Writes() const { return writes; }
    /// Saves now when the flow stands still in a state a game is saved in; true when it did.
    bool SaveIfSettled();

protected:
    void SafeInitialize() override;
    void AddEventListeners() override;
    void OnAfterFrame() override;
    void OnDestroy() override;

private:
    void StateChanged(const GameStateChangedEvent& e);
    void CardPlaced(const CardPlacedEvent& e);
    int SquiresRecruited() const;
    size_t RunesChosen() const;

    void ReportWriteErrors();
    /// Whether this scene plays the guided game (remembered once seen).
    bool Guided();

    bool fileChosen = false;
    std::unique_ptr<Save::SaveWriter> writer;
    bool dirty = false;
    bool gameOver = false;
    bool guided = false;
    int squires = 0;
    size_t runes = 0;
    int writes = 0;
};

}  // namespace Bagwright
