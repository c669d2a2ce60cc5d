/*
 * Collects the menus' choices and, in Apply, turns them into a board for BoardManager.
 * SelectOrdinaryGame and SelectCampaign reset earlier choices, so decks, squire variant and guided
 * deal must be set after them. A quest's or guided game's deck is owned here, while SourceDecks
 * only refers to it. The board shares the wizard's player list instead of copying it.
 */
#include "game/flow/board_wizard.h"

#include <optional>
#include <utility>

#include "game/data/runtime_copy.h"
#include "game/flow/board_manager.h"
#include "game/flow/game_deal.h"
#include "game/flow/score_manager.h"
#include "game/flow/win_goal.h"
#include "platform/log/log.h"

namespace Bagwright {

BoardWizard& BoardWizard::Instance() {
    if (!instance) instance = std::make_unique<BoardWizard>();
    return *instance;
}

void BoardWizard::Reset() { instance.reset(); }

// Leaves Quest and the players alone; SelectCampaign relies on this to keep a quest picked
// earlier. SourceDecks is emptied before the deck it may refer to is destroyed.
void BoardWizard::ClearChoices() {
    SourceDecks.clear();
    questDeck.reset();
    Guided.Reset();
    SelectedDecks = DeckSelection::Bagwright;
    StackingVariant = false;
}

void BoardWizard::SelectOrdinaryGame(int playerCount) {
    Quest.Reset();
    ClearChoices();
    SetPlayerCount(playerCount);
}

void BoardWizard::SelectCampaign() {
    ClearChoices();
    SetPlayerCount(1);
}

void BoardWizard::SelectDecks(DeckSelection selection, std::vector<Platform::Ref<const Data::Deck>> decks) {
    Quest.Reset();
    SourceDecks = std::move(decks);
    SelectedDecks = selection;
}

void BoardWizard::SelectQuest(const Data::Quest& quest) { Quest = &quest; }

void BoardWizard::SelectGuidedGame(const Data::GuidedDeal& deal) {
    SelectOrdinaryGame(1);
    // Set after SelectOrdinaryGame, whose ClearChoices would reset it.
    Guided = &deal;
    questDeck = std::make_unique<Data::Deck>(deal.GetName(), deal.DealOrder());
    SourceDecks = {Platform::Ref<const Data::Deck>(questDeck.get())};
}

bool BoardWizard::StartQuest() {
    const Data::Quest* quest = Quest.Get();
    if (!quest) {
        Platform::Log::Error("[BoardWizard] StartQuest called but no quest is chosen.");
        return false;
    }
    SetPlayerCount(1);
    // This frees the previous quest deck, so SourceDecks has to be pointed at the new one right
    // away.
    questDeck = quest->GetDeck();
    SourceDecks = {Platform::Ref<const Data::Deck>(questDeck.get())};
    // The sets the quest deals decide the squires offered, the rune counter and the music.
    SelectedDecks = SetsOf(*questDeck);
    return true;
}

void BoardWizard::SetPlayerCount(int count) {
    if (count < 0) {
        Platform::Log::Error("Player count less than 0.");
        return;
    }
    // A new list is built rather than the old one emptied, so a board already sharing the old list
    // keeps its players. A count of 0 gives an empty list, which ValidateSettings rejects.
    auto players = std::make_shared<Data::PlayerList>();
    players->reserve(static_cast<size_t>(count));
    while (static_cast<int>(players->size()) < count) players->push_back(CreatePlayer());
    Players = std::move(players);
}

BoardWizard::DeckSelection BoardWizard::SetsOf(const Data::Deck& deck) {
    // Any card not from Glimmerfall counts as base, and a deck without cards comes out as
    // Bagwright.
    bool base = false, expansion = false;
    for (const auto& card : deck.Cards()) {
        if (!card) continue;
        (card->Set() == Constants::Set::Glimmerfall ? expansion : base) = true;
    }
    if (base && expansion) return DeckSelection::Both;
    return expansion ? DeckSelection::Glimmerfall : DeckSelection::Bagwright;
}

bool BoardWizard::MixesSets() const {
    std::optional<Constants::Set> first;
    for (const auto& deck : SourceDecks) {
        if (!deck) continue;
        for (const auto& card : deck->Cards()) {
            if (!card) continue;
            if (!first) first = card->Set();
            else if (card->Set() != *first) return true;
        }
    }
    return false;
}

bool BoardWizard::ValidateSettings() const { return !SourceDecks.empty() && Players && !Players->empty(); }

std::unique_ptr<Data::Player> BoardWizard::CreatePlayer() { return std::make_unique<Data::Player>(); }

// Sources named A and B give the name "A + B". Only a lone source is doubled: 40 cards become 80
// for 3 players but stay 40 for 2, and two sources go in once each whatever the player count.
std::unique_ptr<Data::Deck> BoardWizard::CreateDeck(const std::vector<Platform::Ref<const Data::Deck>>& sources) const {
    std::string name;
    for (const auto& source : sources) {
        if (!source) continue;
        if (!name.empty()) name += " + ";
        name += source->GetName();
    }
    auto deck = std::make_unique<Data::Deck>(std::move(name), std::deque<Platform::Ref<const Data::Card>>{});
    for (const auto& source : sources) {
        if (source) deck->Combine(*source);
    }
    // Three players or more would run one set dry: every card goes in twice.
    if (sources.size() == 1 && sources.front() && PlayerCount() >= 3) deck->Combine(*sources.front());
    return deck;
}

std::unique_ptr<Data::Board> BoardWizard::GetBoard() const {
    auto board = std::make_unique<Data::Board>();
    if (const Data::Quest* quest = Quest.Get()) board->Quest = Data::RuntimeCopy(*quest);
    // A quest's deck comes from the copy made above, not from questDeck; other games, the guided
    // one included, combine SourceDecks.
    board->Deck = board->Quest ? board->Quest->GetDeck() : CreateDeck(SourceDecks);
    board->Players = Players;
    return board;
}

void BoardWizard::Apply() {
    if (!Active) {
        Platform::Log::Warning(
            "[BoardWizard] Apply called but wizard is not active! Not applying. (This usually happens because of dev "
            "tools)");
        return;
    }
    // Choices without a deck or a player end here silently: no deal is recorded and the manager
    // keeps the board it had.
    if (!ValidateSettings()) return;
    BoardManager* manager = BoardManager::Instance();
    if (!manager) {
        Platform::Log::Error("[BoardWizard] Apply called but there is no BoardManager in the scene.");
        return;
    }
    // The deal is fixed before anything is shuffled, so its seed replays the game.
    if (GameDeal* deal = GameDeal::Instance()) deal->Begin(*this);
    // A solo game is won at the goal its summary announced.
    if (ScoreManager* scores = ScoreManager::Instance()) scores->winScore = GoalScore(StackingVariant, SelectedDecks);
    manager->SetBoard(GetBoard(), !Guided);
    manager->DumpBoardInfo();
}

}  // namespace Bagwright
