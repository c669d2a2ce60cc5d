// BotChoices: what the bot decides, apart from how it acts on it. The simulator's headless
// player carries the choices out through the managers; the game's autoplay carries the very
// same choices out by taps and drags on the screens. Both ask in the same order, so the bot's
// stream gives both the same draws and a seed plays the same game either way.
#pragma once

#include <string>
#include <vector>

#include "game/data/deck.h"
#include "game/data/quest.h"
#include "game/data/squire.h"
#include "game/flow/board_wizard.h"
#include "game/sim/placement_search.h"
#include "platform/scene/ref.h"

namespace Bagwright {

class Card;
class Item;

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
    /// Passes the player had no say in: no option met, or neither pile's card fits anywhere;
    /// the first of these apart.
    int forcedPasses = 0;
    int noOptionPasses = 0;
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

/// What to do with the story shown: pass, or take the top card of `pile` under the story's
/// option `option` (its index among the story's requirements).
struct StoryDecision {
    bool take = false;
    int option = 0;
    int pile = 0;
    /// Why nothing can be taken, when nothing can: a pass then is forced.
    enum class Forced { No, NoOptionMet, NoRoom };
    Forced forced = Forced::No;
};

class BotChoices {
public:
    explicit BotChoices(const HeadlessPlayerSettings& settings) : settings(settings) {}

    const HeadlessPlayerStats& Stats() const { return stats; }
    HeadlessPlayerStats& Stats() { return stats; }
    /// Marks the player unable to go on, saying why.
    void Stuck(const std::string& why);

    /// The squire the active player recruits now, from what the carousel offers; null (and
    /// stuck) when it offers none.
    const Data::Squire* SquireToRecruit();
    /// Whether to take loot from the current story, and under which option from which pile.
    /// The pose found for the card is kept for PoseCard.
    StoryDecision FaceStory();
    /// Lays `card` (the selected, unlocked card) where the policy wants it, as a player would:
    /// quarter turns, a drag onto a lattice point, the layer button. False (and stuck) when no
    /// legal pose was found; `pose` gets the pose chosen.
    bool PoseCard(Card& card, Pose& pose);
    /// The pile the current story card goes to; -1 when the flow moves it itself (one card or
    /// none left in the deck).
    int PileToCover();
    /// The entry the policy picks of what `rune` may become (`entries`, as the rune screen
    /// lists them; `runeRecord` keeps it a rune); tries each on the rune for the greedy count.
    /// -1 for an empty list.
    int MorphRuneEntry(Item& rune, const std::vector<const Data::Item*>& entries, const Data::Item* runeRecord);

private:
    /// A loot card the player could take: from which pile, under which option, where it
    /// would lie and (greedy) the total it would leave.
    struct LootTake {
        int pile = 0;
        int choice = 0;
        Pose pose;
        int score = 0;
    };

    /// Tries the top card of `pile` on a trial card and adds what it allows to `takes`.
    void TryLoot(int pile, const Data::Card& data, Data::Player& player,
                 const std::vector<PlacementChoice>& choices, std::vector<LootTake>& takes);
    /// The take the policy picks, or null to pass.
    const LootTake* PickTake(const std::vector<LootTake>& takes, Data::Player& player);
    /// The greedy or random choice of a pose for `card` among `candidates`; false when none
    /// of them holds up under CardPlacement::Check. `bestScore` gets the greedy total.
    bool ChoosePose(PlacementSearch& search, std::vector<PlacementCandidate>& candidates,
                    const std::vector<PlacementChoice>& choices, PlacementCandidate& chosen,
                    int& chosenChoice, int* bestScore);
    bool Holds(PlacementSearch& search, const PlacementCandidate& candidate,
               const std::vector<PlacementChoice>& choices, int& choice);
    void Verify(PlacementSearch& search, const std::vector<PlacementChoice>& choices);

    const HeadlessPlayerSettings& settings;
    /// The pose the story decision found for the loot card it took.
    bool hasPlan = false;
    Pose plan;
    HeadlessPlayerStats stats;
};

}  // namespace Bagwright
