// HeadlessPlayer: a bot that plays a whole game through the real managers, making each call a
// player's screen would make. Every frame it looks at the state the game manager is in and, when
// the game waits for a player, answers: fills the setup, recruits squires, takes loot or passes,
// lays the card where the rules allow, chooses the pile for the story card, presses the
// hand-over button and continues through the scoring. Its choices come from the bot's own stream,
// so a seed replays a game exactly and the bot never shifts the deal.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/core/pm_behaviour.h"
#include "game/data/deck.h"
#include "game/data/quest.h"
#include "game/data/squire.h"
#include "game/flow/board_wizard.h"
#include "game/sim/placement_search.h"
#include "platform/scene/ref.h"

namespace Bagwright {

class Card;

enum class BotPolicy : int32_t {
    /// The option, pile and placement that give the best total right after placing; passes
    /// when every placement would lower the total.
    Greedy = 0,
    /// Any legal option, pile and placement, chosen evenly; passes only when nothing can be
    /// taken.
    Random = 1,
};

struct HeadlessPlayerSettings {
    BotPolicy policy = BotPolicy::Greedy;
    int players = 1;
    BoardWizard::DeckSelection decks = BoardWizard::DeckSelection::Bagwright;
    bool stacking = false;
    /// A campaign quest (solo); null for an ordinary game.
    Platform::Ref<const Data::Quest> quest;
    /// The decks of the deck choice and the squires of each set, as the setup and squire
    /// screens offer them; Zizu stays out until unlocked.
    Platform::Ref<const Data::Deck> baseDeck;
    Platform::Ref<const Data::Deck> expansionDeck;
    std::vector<Platform::Ref<const Data::Squire>> baseSquires;
    std::vector<Platform::Ref<const Data::Squire>> expansionSquires;
    Platform::Ref<const Data::Squire> zizu;
    /// Placements the greedy policy counts exactly per pile (or per starting card), picked by
    /// the cheap estimate; the exact count is the scoring itself and costs most of a turn.
    int scoredCandidates = 2;
    /// Compares the search's judgement with CardPlacement::Check (slow; for tests): on every
    /// pose it finds legal, and on every `verifyStride`-th pose it refuses.
    bool verifySearch = false;
    int verifyStride = 1;
};

/// What the player did in one game, for reports and tests.
struct HeadlessPlayerStats {
    int lootTaken = 0;
    int passes = 0;
    int placements = 0;
    int exactCounts = 0;
    /// Morph runes given an item (or kept) on the rune screen.
    int morphRunesChosen = 0;
    /// Poses compared with CardPlacement::Check (verifySearch only).
    int posesVerified = 0;
    /// Poses on which the search and CardPlacement::Check disagreed (verifySearch only).
    int searchMismatches = 0;
    /// Set when the player could not go on (a card it cannot lay); the game then waits.
    std::string stuck;
    /// The player is stuck because no pose of a starting card is legal: the rules leave any
    /// player stuck there, since a starting card cannot be passed.
    bool blocked = false;
};

class HeadlessPlayer : public Pellmont::PMBehaviour {
public:
    HeadlessPlayerSettings settings;

    /// Called right before the player confirms a card (locks a starting card that has a
    /// successor, or ends the turn with it locked), with the card where it lies.
    std::function<void(Card&)> OnConfirm;

    const HeadlessPlayerStats& Stats() const { return stats; }
    /// Plays on from a saved game: the setup was made in the game that was saved.
    void ContinueSavedGame() { setupDone = true; }

protected:
    void OnFrame() override;

private:
    /// A loot card the player could take: from which pile, under which option, where it
    /// would lie and (greedy) the total it would leave.
    struct LootTake {
        int pile = 0;
        int choice = 0;
        Pose pose;
        int score = 0;
    };

    void FillSetup();
    void PressHandOver();
    void RecruitSquire();
    void FaceStory();
    /// Tries the top card of `pile` on a trial card and adds what it allows to `takes`.
    void TryLoot(int pile, const Data::Card& data, Data::Player& player,
                 const std::vector<PlacementChoice>& choices, std::vector<LootTake>& takes);
    /// The take the policy picks, or null to pass.
    const LootTake* PickTake(const std::vector<LootTake>& takes, Data::Player& player);
    void PlaceCard();
    void ChoosePile();
    void EndTurn();
    /// On the scoring screen: turns each morph rune the rune screen offers into the entry the
    /// policy picks, then continues to the next player.
    void Score();
    /// The rune screen's entry the policy picks for the rune it shows.
    void ChooseMorphRune();

    /// The greedy or random choice of a pose for `card` among `candidates`; false when none
    /// of them holds up under CardPlacement::Check. `bestScore` gets the greedy total.
    bool ChoosePose(PlacementSearch& search, std::vector<PlacementCandidate>& candidates,
                    const std::vector<PlacementChoice>& choices, PlacementCandidate& chosen,
                    int& chosenChoice, int* bestScore);
    bool Holds(PlacementSearch& search, const PlacementCandidate& candidate,
               const std::vector<PlacementChoice>& choices, int& choice);
    void Verify(PlacementSearch& search, const std::vector<PlacementChoice>& choices);
    /// Lays and confirms the selected card; false when no legal placement was found.
    bool LayAndLock(Card& card);
    void Stuck(const std::string& why);

    bool setupDone = false;
    /// The pose the story decision found for the loot card it took.
    bool hasPlan = false;
    Pose plan;
    HeadlessPlayerStats stats;
};

}  // namespace Bagwright
