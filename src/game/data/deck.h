// Deck: cards in draw order, index 0 on top. Authored decks are combined into the deck of a
// game, which is shuffled once when the board is set.
#pragma once

#include <deque>
#include <string>

#include "game/data/card.h"
#include "platform/scene/data_asset.h"
#include "platform/scene/ref.h"

namespace Bagwright::Data {

class Deck final : public Platform::DataAssetOf<Deck> {
public:
    Deck() = default;
    Deck(std::string name, std::deque<Platform::Ref<const Card>> cards) : cards(std::move(cards)) {
        SetName(std::move(name));
    }

    const std::deque<Platform::Ref<const Card>>& Cards() const { return cards; }
    /// Whether the deck holds cards of more than one set.
    bool MixesSets() const;
    int Count() const { return static_cast<int>(cards.size()); }

    /// The top card without removing it; null when the deck is empty.
    const Card* Peek() const;
    /// Removes and returns the top card; null when the deck is empty.
    const Card* Dequeue();
    /// Puts the card at the bottom.
    void Enqueue(const Card& card);
    /// Appends all of `other`'s cards at the bottom, in their order.
    void Combine(const Deck& other);

    /// For each index in turn, swaps its card with one drawn from the whole deck, `iterations`
    /// times. An empty deck is reported and left alone.
    static void Shuffle(Deck& deck, int iterations);

private:
    std::deque<Platform::Ref<const Card>> cards;
};

}  // namespace Bagwright::Data
