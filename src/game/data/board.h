// Board: everything one game is played with: the solo quest if any, the draw deck, the two
// loot piles and the players in turn order. Built by the board setup for each game.
#pragma once

#include <memory>
#include <stack>
#include <vector>

#include "game/data/card.h"
#include "game/data/deck.h"
#include "game/data/player.h"
#include "game/data/quest.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"

namespace Bagwright::Data {

/// Shared by the board and the setup wizard that made it: both see the same players.
using PlayerList = std::vector<std::unique_ptr<Player>>;

class Board final : public Platform::Object {
public:
    Board() = default;
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    /// The board's own run-time copy of the chosen quest (RuntimeCopy); null in ordinary games.
    std::unique_ptr<Bagwright::Data::Quest> Quest;
    /// The draw deck; its top card carries the current story.
    std::unique_ptr<Bagwright::Data::Deck> Deck;
    /// Pile 0; the card pushed last is on top.
    std::stack<Platform::Ref<const Card>> LeftLoot;
    /// Pile 1.
    std::stack<Platform::Ref<const Card>> RightLoot;
    /// In turn order; a player's number is its index here.
    std::shared_ptr<PlayerList> Players;
};

}  // namespace Bagwright::Data
