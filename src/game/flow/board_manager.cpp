/*
 * Holds the running game's board and moves cards between its deck and two loot piles. SetBoard
 * comes first: it takes ownership of the board, numbers the players and deals the opening loot
 * through ClearCurrentStory. From then on the story is simply the deck's top card, looked up on
 * each request, so whatever dequeues a card also changes the story. TakeLoot turns a pile's top
 * card into a tableau card and remembers both card and pile, which lets PutBackLoot undo the move.
 */
#include "game/flow/board_manager.h"

#include "framework/core/format.h"
#include "game/data/squire.h"
#include "game/tableau/card.h"
#include "game/tableau/card_discard.h"
#include "game/tableau/card_factory.h"

namespace Bagwright {

namespace {

std::string NameOf(const Platform::Object* object) { return object ? object->GetName() : std::string(); }

// The empty check must come before top(), which is undefined on an empty stack.
std::string TopName(const BoardManager::LootPile* pile) {
    return pile && !pile->empty() ? NameOf(pile->top().Get()) : std::string();
}

}  // namespace

void BoardManager::SetBoard(std::unique_ptr<Data::Board> newBoard, bool shuffle) {
    // The previous board is destroyed here, so pile pointers obtained from it go stale.
    board = std::move(newBoard);
    if (!board) return;
    if (board->Players) {
        for (size_t i = 0; i < board->Players->size(); ++i) {
            if (Data::Player* player = (*board->Players)[i].get()) player->SetBoardNumber(static_cast<int>(i));
        }
    }
    if (CardFactory* factory = CardFactory::Instance()) factory->mixedSets = board->Deck && board->Deck->MixesSets();
    // Shuffling has to precede the deal below, or the opening loot would be the deck's unshuffled
    // top cards. With A, B, C, D from the top, A goes left, B goes right and C becomes the story.
    if (shuffle && board->Deck) Data::Deck::Shuffle(*board->Deck, 1);
    // The piles are value members of the board, so they always exist; deal the first loot.
    ClearCurrentStory(0);
    ClearCurrentStory(1);
}

int BoardManager::PlayerCount() const {
    return board && board->Players ? static_cast<int>(board->Players->size()) : 0;
}

const Data::Card* BoardManager::GetCurrentStoryCard() const {
    return board && board->Deck ? board->Deck->Peek() : nullptr;
}

const Data::Story* BoardManager::GetCurrentStory() const {
    const Data::Card* card = GetCurrentStoryCard();
    return card ? card->Story() : nullptr;
}

BoardManager::LootPile* BoardManager::GetCurrentLeftLoot() const { return board ? &board->LeftLoot : nullptr; }

BoardManager::LootPile* BoardManager::GetCurrentRightLoot() const { return board ? &board->RightLoot : nullptr; }

BoardManager::LootPile* BoardManager::Pile(int index) const {
    return index == 0 ? GetCurrentLeftLoot() : GetCurrentRightLoot();
}

Card* BoardManager::TakeLoot(int index) {
    // A bad index is reported but not refused: 5, say, takes from the right pile, because Pile
    // sends everything but 0 there, and takenFrom is then stored as 1 to match.
    if (index != 0 && index != 1) LogErrorFormat("Invalid loot index: {0}.", {index});
    LootPile* pile = Pile(index);
    if (!pile) {
        LogError("TakeLoot called but Board is null!");
        return nullptr;
    }
    // A dead reference on the pile is as good as no card: drop it and report.
    if (pile->empty() || !pile->top()) {
        LogErrorFormat("TakeLoot called on an empty {0} loot pile.", {index == 0 ? "left" : "right"});
        if (!pile->empty()) pile->pop();
        return nullptr;
    }
    CardFactory* factory = CardFactory::Instance();
    if (!factory) {
        LogError("TakeLoot called but there is no CardFactory in the scene.");
        return nullptr;
    }
    // Popped only once the card is made, so a failed build loses no loot.
    Card* made = factory->CreateCard(*pile->top(), true);
    if (made) {
        pile->pop();
        taken = made;
        takenFrom = index == 0 ? 0 : 1;
    }
    return made;
}

bool BoardManager::CanPutBackLoot() const {
    const Card* card = taken.Get();
    // Once the card is placed, is being destroyed or has lost its data, the take is final. The
    // card is tested before the pile because Pile(-1) would answer with the right pile.
    return card && !card->IsPlaced() && !card->IsDestroyPending() && card->Data.Get() && Pile(takenFrom);
}

bool BoardManager::PutBackLoot() {
    if (!CanPutBackLoot()) return false;
    Card& card = *taken.Get();
    // The data is read from the tableau card, so it goes back on the pile before that card is
    // discarded.
    Pile(takenFrom)->push(card.Data);
    Discard(card);
    // Forgetting the card makes a second call return false instead of pushing the same loot twice.
    taken.Reset();
    takenFrom = -1;
    return true;
}

void BoardManager::ClearCurrentStory(int targetPile) {
    if (!board) {
        LogError("ClearCurrentStory called but Board is null!");
        return;
    }
    if (!board->Deck) {
        LogError("ClearCurrentStory called but Board.Deck is null!");
        return;
    }
    // An empty deck has no story to move; pushing nothing would leave a pile whose top is no
    // card for the next player to take.
    const Data::Card* card = board->Deck->Dequeue();
    if (!card) return;
    Pile(targetPile)->push(Platform::Ref<const Data::Card>(card));
}

const Data::Card* BoardManager::DrawCardNoInstance() {
    return board && board->Deck ? board->Deck->Dequeue() : nullptr;
}

Data::PlayerList* BoardManager::GetPlayers() const { return board ? board->Players.get() : nullptr; }

Data::Player* BoardManager::GetPlayer(int player) const {
    Data::PlayerList* players = GetPlayers();
    if (!players) return nullptr;
    // Both bounds are checked while the index is still signed; cast first, -1 would become a huge
    // size_t. With 2 players, 0 and 1 are valid and 2 is reported.
    if (player < 0 || player >= static_cast<int>(players->size())) {
        Platform::Log::Error(Pellmont::Format("Player index {0} is outside the board's {1} players.",
                                              {player, static_cast<int>(players->size())}));
        return nullptr;
    }
    return (*players)[static_cast<size_t>(player)].get();
}

int BoardManager::GetPlayerNumber(const Data::Player* player) const {
    const Data::PlayerList* players = GetPlayers();
    if (!players || !player) return -1;
    for (size_t i = 0; i < players->size(); ++i) {
        // Compares addresses, so a copy of a player with equal contents is not found.
        if ((*players)[i].get() == player) return static_cast<int>(i);
    }
    return -1;
}

std::string BoardManager::BoardInfo() const {
    std::string text = "Current board:\n";
    text += Pellmont::Format("Players: {0}\n", {PlayerCount()});
    if (const Data::PlayerList* players = GetPlayers()) {
        for (size_t i = 0; i < players->size(); ++i) {
            const Data::Player& player = *(*players)[i];
            text += Pellmont::Format("\tPlayer {0}: {1}\n", {static_cast<int>(i), player.GetName()});
            text += Pellmont::Format("\tSquires: {0}\n", {static_cast<int>(player.Squires.size())});
            for (const auto& squire : player.Squires) text += "\t\t" + (squire ? squire->Name() : std::string()) + "\n";
        }
    }
    // Without a board or deck the dump still goes through, with empty names and a count of 0.
    const Data::Deck* deck = board ? board->Deck.get() : nullptr;
    text += "Deck: " + NameOf(deck) + "\n";
    text += Pellmont::Format("\tCards: {0}\n", {deck ? deck->Count() : 0});
    text += "\tTop: " + NameOf(deck ? deck->Peek() : nullptr) + "\n";
    text += "Story: " + NameOf(GetCurrentStory()) + "\n";
    text += "Left Loot: " + TopName(GetCurrentLeftLoot()) + "\n";
    text += "Right Loot: " + TopName(GetCurrentRightLoot()) + "\n";
    return text;
}

void BoardManager::DumpBoardInfo() { Log(BoardInfo()); }

}  // namespace Bagwright
