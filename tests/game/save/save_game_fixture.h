// Whole games on the shipped content with every save recorded as it is written, and what the
// rules see of the game at that moment, so a restore can be held against the game it saved.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/core/logger.h"
#include "game/save/saved_game.h"
#include "game/sim/sim_harness.h"
#include "support/temp_dir.h"

namespace TestSupport {

/// A kind of game.
struct SaveMode {
    const char* name;
    int players = 1;
    bool stacking = false;
    const char* quest = nullptr;
    uint64_t seed = 1;
    Bagwright::BoardWizard::DeckSelection decks = Bagwright::BoardWizard::DeckSelection::Bagwright;
};
void PrintTo(const SaveMode& mode, std::ostream* os);

/// The game as the rules see it: the record, and beyond it every inventory and score.
struct GameView {
    Bagwright::Save::SavedGame record;
    std::vector<std::vector<std::string>> inventories;
    std::vector<int> totals;
    std::vector<std::map<Bagwright::Constants::PointType, int>> points;
    bool operator==(const GameView&) const = default;
};
/// What the running game shows now.
GameView ViewGame();
std::string Describe(const GameView& view);
void PrintTo(const GameView& view, std::ostream* os);

/// One save as it was written, with the game it was written from.
struct WrittenSave {
    std::string text;
    GameView view;
    /// "Story", "CardPlacement (starting cards)"...
    std::string kind;
};

class SaveGameFixture {
public:
    SaveGameFixture();
    ~SaveGameFixture();

    const PlayableContent& Content() const { return content; }
    Bagwright::HeadlessPlayerSettings Settings(const SaveMode& mode) const;
    /// Plays the mode's seeded game through, recording every save written into `saves`.
    Bagwright::SimGameResult Play(const SaveMode& mode, std::vector<WrittenSave>* saves);
    /// Plays on from `text` with the bot of `mode` to the end, on empty preferences unless
    /// `keepPreferences` (a run that starts again on the same data folder).
    Bagwright::SimGameResult Continue(const SaveMode& mode, const std::string& text, std::string& error,
                                      bool keepPreferences = false);
    /// Loads the scene afresh and restores `text` into it; false with `error` when refused.
    bool Restore(const std::string& text, std::string& error);

    SimHarness& Harness() { return harness; }
    const TempDir& Dir() const { return dir; }

private:
    Pellmont::Logger::ScopedSwitch quiet{false};
    PlayableContent content;
    SimHarness harness;
    TempDir dir;
};

}  // namespace TestSupport
