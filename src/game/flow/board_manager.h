// BoardManager: owns the board of the game once the setup has built it, and offers what the
// flow and the screens do with it: the current story, the two loot piles, taking loot,
// moving a resolved story onto a pile, drawing cards and finding players.
#pragma once

#include <memory>
#include <stack>
#include <string>

#include "framework/core/singleton.h"
#include "game/data/board.h"
#include "game/data/card.h"
#include "game/data/player.h"
#include "game/data/story.h"
#include "platform/scene/ref.h"

namespace Bagwright {

class Card;

class BoardManager : public Pellmont::SingletonMB<BoardManager> {
public:
    using LootPile = std::stack<Platform::Ref<const Data::Card>>;

    /// The current board; null before the setup has built one.
    Data::Board* Board() const { return board.get(); }

    /// Installs `newBoard` for the rest of the game: shuffles its deck once when `shuffle`,
    /// makes sure both piles exist, and deals the deck's two top cards as the first loot, left
    /// then right. The card then on top of the deck is the first story.
    void SetBoard(std::unique_ptr<Data::Board> newBoard, bool shuffle);

    /// Players of the board; 0 without a board or player list.
    int PlayerCount() const;
    /// The deck's top card, or null without a board, a deck or a card.
    const Data::Card* GetCurrentStoryCard() const;
    const Data::Story* GetCurrentStory() const;
    /// The left and right piles, or null without a board.
    LootPile* GetCurrentLeftLoot() const;
    LootPile* GetCurrentRightLoot() const;

    /// Takes the top card of pile `index` (0 left, anything else right) and makes it an in-play
    /// card on the active player's tableau, selected for placement. Null (with an error) when
    /// the pile is empty or the card cannot be made; the pile then keeps its card.
    Card* TakeLoot(int index);
    /// Whether the loot card last taken is still out on the tableau, unplaced: it may go back.
    bool CanPutBackLoot() const;
    /// Puts the loot card being placed back on top of the pile it came from and takes it off
    /// the tableau, as if it had never been taken; false, and nothing moves, when no such card
    /// is out.
    bool PutBackLoot();
    /// Moves the current story card onto pile `targetPile` (0 left, anything else right); the
    /// next card of the deck becomes the story. With an empty deck nothing moves.
    void ClearCurrentStory(int targetPile);
    /// Removes and returns the deck's top card without making an in-play card; null when there
    /// is none.
    const Data::Card* DrawCardNoInstance();

    /// The board's players; null without a board.
    Data::PlayerList* GetPlayers() const;
    /// The player at `player`; null without a board, and null with an error for an index
    /// outside the list.
    Data::Player* GetPlayer(int player) const;
    /// The index of `player` on the board; -1 when it is not there or there is no board.
    int GetPlayerNumber(const Data::Player* player) const;

    /// Writes the players, squires, deck, story and piles to the log as one message.
    void DumpBoardInfo();
    /// The text DumpBoardInfo writes.
    std::string BoardInfo() const;

protected:
    void SetInstance() override { SingletonMB::SetInstance(false, true); }

private:
    LootPile* Pile(int index) const;

    std::unique_ptr<Data::Board> board;
    Platform::Ref<Card> taken;
    int takenFrom = -1;
};

}  // namespace Bagwright
