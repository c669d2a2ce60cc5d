// BoardWizard: the setup choices of the menus (players, card sets, squire variant, the
// campaign's quest), turned into a board when the game leaves its setup.
#pragma once

#include <memory>
#include <vector>

#include "game/data/board.h"
#include "game/data/deck.h"
#include "game/data/guided_deal.h"
#include "game/data/player.h"
#include "game/data/quest.h"
#include "platform/scene/ref.h"

namespace Bagwright {

class BoardWizard {
public:
    enum class DeckSelection : int32_t { Bagwright = 0, Glimmerfall = 1, Both = 2 };

    /// The current wizard, made fresh when there is none.
    static BoardWizard& Instance();
    /// Drops the current wizard; the next Instance() is a fresh one. Called when a run starts
    /// over, so every setup begins from defaults.
    static void Reset();

    /// The authored decks the game's deck is made from.
    std::vector<Platform::Ref<const Data::Deck>> SourceDecks;
    DeckSelection SelectedDecks = DeckSelection::Bagwright;
    /// True: each player recruits two squires.
    bool StackingVariant = false;
    /// The players in turn order; the board made by Apply() shares this very list.
    std::shared_ptr<Data::PlayerList> Players;
    /// A development injector clears this so that Apply() leaves its board alone.
    bool Active = true;
    /// The authored quest chosen in the campaign; null in ordinary games.
    Platform::Ref<const Data::Quest> Quest;
    /// The guided first game being played; null in every other game. It is dealt in its
    /// authored order and counts for nothing.
    Platform::Ref<const Data::GuidedDeal> Guided;

    // The menus' choices. Each says which kind of game it belongs to, so a choice made on one
    // path never leaks into a game started on the other.

    /// The ordinary game (solo or pass-and-play) with `playerCount` players. Starts from the
    /// defaults: no quest, no decks, one squire each.
    void SelectOrdinaryGame(int playerCount);
    /// The campaign: one player, from the defaults (nothing chosen for an ordinary game
    /// carries over); the quest is picked next, or kept when picked already.
    void SelectCampaign();
    /// The card sets of an ordinary game. Only ordinary games choose decks, so this also drops
    /// any quest.
    void SelectDecks(DeckSelection selection, std::vector<Platform::Ref<const Data::Deck>> decks);
    /// The guided first game: one player, the base set, its cards in their authored order.
    void SelectGuidedGame(const Data::GuidedDeal& deal);
    /// The quest shown on the quest details; kept until a game is started.
    void SelectQuest(const Data::Quest& quest);
    /// Starting the chosen quest: one player, the quest's own deck as the source and the sets
    /// it deals. False
    /// (with an error) when no quest was chosen.
    bool StartQuest();

    /// Replaces the players with `count` new ones; a negative count is reported and changes
    /// nothing.
    void SetPlayerCount(int count);
    /// Builds the board and hands it to the board manager; called when the setup ends.
    void Apply();

    /// Whether there is at least one source deck and one player.
    bool ValidateSettings() const;
    /// Whether the source decks hold cards of more than one set (both sets, or a quest that
    /// mixes them).
    bool MixesSets() const;
    /// A new board from the choices: a copy of the quest if one was chosen, the quest's deck or
    /// the combined source decks, and the wizard's own player list.
    std::unique_ptr<Data::Board> GetBoard() const;
    /// The source decks combined in order; with a single source and three players or more, the
    /// deck is taken twice. Not shuffled.
    std::unique_ptr<Data::Deck> CreateDeck(const std::vector<Platform::Ref<const Data::Deck>>& sources) const;
    static std::unique_ptr<Data::Player> CreatePlayer();
    /// Which sets the cards of `deck` belong to.
    static DeckSelection SetsOf(const Data::Deck& deck);

    int PlayerCount() const { return Players ? static_cast<int>(Players->size()) : 0; }

private:
    void ClearChoices();

    static inline thread_local std::unique_ptr<BoardWizard> instance;
    /// The deck StartQuest made from the quest; SourceDecks refers to it.
    std::unique_ptr<Data::Deck> questDeck;
};

}  // namespace Bagwright
