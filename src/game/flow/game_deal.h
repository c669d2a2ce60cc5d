// GameDeal: every game is dealt from a seed, so a deal can be named ("Deal 48213") and dealt
// again with the same players, decks, variant and quest. It outlives the scene reload that
// starts the next game, which is how "the same deal again" reaches the new scene.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/core/singleton.h"
#include "game/flow/board_wizard.h"
#include "platform/scene/ref.h"

namespace Bagwright {

/// What a deal is played with: enough to start the same game again.
struct DealSetup {
    uint64_t seed = 0;
    int players = 1;
    BoardWizard::DeckSelection decks = BoardWizard::DeckSelection::Bagwright;
    std::vector<Platform::Ref<const Data::Deck>> sourceDecks;
    bool stacking = false;
    Platform::Ref<const Data::Quest> quest;
    /// This one game, among every game played (the same deal again is another game): a
    /// finished game is counted in the statistics once, by it, however often it reaches its end.
    uint64_t game = 0;
};

class GameDeal : public Pellmont::SingletonMB<GameDeal> {
public:
    /// Deal numbers drawn for new games lie in [1, FreshSeedLimit): short enough to read out.
    static constexpr int FreshSeedLimit = 100000;

    /// A new deal number from the device, for a run given no seed.
    static uint64_t FreshSeed();

    /// The deal of the game in play, from the end of its setup; none before the first game.
    const std::optional<DealSetup>& Current() const { return current; }
    /// Called as the setup ends, before anything is dealt. A game stream seeded and not yet
    /// drawn from (by --seed, the simulator or the same deal again) deals from that seed; one
    /// that has dealt before is seeded afresh with a number drawn from it. Returns the seed.
    uint64_t Begin(const BoardWizard& wizard);
    /// A saved game continued: its deal, dealt from `seed` with the wizard's setup, becomes the
    /// game in play, so the same deal again and the deal's number work as in the game it saved;
    /// `game` is the saved game's id (0, from a save that had none: a fresh one).
    void Resume(const BoardWizard& wizard, uint64_t seed, uint64_t game);
    /// A new game's id, from the device; never 0.
    static uint64_t FreshGameId();
    /// The same deal again: seeds the game's streams with the deal's seed, keeps the setup for
    /// the new scene and reloads. Nothing happens before the first game.
    void PlayAgain();
    /// The setup the same deal again left for this scene, once; none otherwise.
    std::optional<DealSetup> TakeReplay();
    /// Fills the wizard with a deal's setup, as the setup menus would.
    static void Fill(BoardWizard& wizard, const DealSetup& deal);

protected:
    // Kept across scene loads: the deal it carries is for the next scene.
    void SetInstance() override { SingletonMB::SetInstance(true, true); }

private:
    std::optional<DealSetup> current;
    std::optional<DealSetup> replay;
};

}  // namespace Bagwright
