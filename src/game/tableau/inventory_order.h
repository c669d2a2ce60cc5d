// InventoryOrder: the layer order of one player's cards. Index 0 is the bottom layer, the last
// entry the top, and after every change each card's layer equals its index.
#pragma once

#include <vector>

#include "framework/core/pm_behaviour.h"
#include "platform/scene/ref.h"

namespace Bagwright {

class CardOrientation;

class InventoryOrder : public Pellmont::PMBehaviour {
public:
    /// The number of cards.
    int Layers() const { return static_cast<int>(cards.size()); }
    /// The cards, bottom first.
    const std::vector<Platform::Ref<CardOrientation>>& Cards() const { return cards; }
    /// The index of `card`, or -1.
    int IndexOf(const CardOrientation& card) const;

    /// Puts a card not yet in the order on top, giving it the top layer; for a card already in
    /// the order, reassigns every layer.
    void AddCard(CardOrientation& card);
    /// Takes a card out of the order (a card that is being thrown away) and reassigns the
    /// layers of the cards above it. A card not in the order is reported.
    void RemoveCard(CardOrientation& card);
    void MoveCardToTop(CardOrientation& card);
    void MoveCardToBottom(CardOrientation& card);
    /// Puts `card` directly above `other` (direction > 0) or directly below it (otherwise).
    void MoveCardRelative(CardOrientation& card, CardOrientation& other, int direction);
    /// Moves `card` by `direction` places, kept within the order.
    void MoveCard(CardOrientation& card, int direction);
    /// Gives each card the layer of its index, bottom first.
    void RecalculateSortOrder();

private:
    void ReportMissing(const CardOrientation& card);
    /// Gives each card from index `first` to `last` the layer of its index, after dropping
    /// destroyed cards; from the first dropped one to the top when any was dropped.
    void Relayer(size_t first, size_t last);
    /// Drops destroyed cards; returns the index of the first dropped, or the old size.
    size_t DropDestroyed();

    std::vector<Platform::Ref<CardOrientation>> cards;
};

}  // namespace Bagwright
