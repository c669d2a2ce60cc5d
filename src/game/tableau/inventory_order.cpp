/*
 * Keeps a list of card references and hands each card its position in the list through SetLayer. A
 * change finds the card with IndexOf, edits the list, then has Relayer renumber just the stretch
 * of indices that shifted. Destroyed cards are dropped in that same step, which extends the
 * stretch to the top. Moving or removing a card that is not in the list logs an error and leaves
 * the list as it was.
 */
#include "game/tableau/inventory_order.h"

#include <algorithm>

#include "game/tableau/card_orientation.h"

namespace Bagwright {

int InventoryOrder::IndexOf(const CardOrientation& card) const {
    // From the top: the card asked about is nearly always the one just laid.
    for (size_t i = cards.size(); i-- > 0;) {
        if (cards[i].Get() == &card) return static_cast<int>(i);
    }
    return -1;
}

void InventoryOrder::AddCard(CardOrientation& card) {
    if (IndexOf(card) >= 0) {
        RecalculateSortOrder();
        return;
    }
    cards.emplace_back(&card);
    Relayer(cards.size() - 1, cards.size() - 1);
}

void InventoryOrder::RemoveCard(CardOrientation& card) {
    const int index = IndexOf(card);
    if (index < 0) {
        ReportMissing(card);
        return;
    }
    cards.erase(cards.begin() + index);
    // The cards above have slid down by one, so renumbering starts at the freed index; if the top
    // card was taken, that index equals the new size and no card needs a new layer.
    if (!cards.empty()) Relayer(static_cast<size_t>(index), cards.size() - 1);
}

void InventoryOrder::MoveCardToTop(CardOrientation& card) {
    const int index = IndexOf(card);
    if (index < 0) {
        ReportMissing(card);
        return;
    }
    cards.erase(cards.begin() + index);
    cards.emplace_back(&card);
    Relayer(static_cast<size_t>(index), cards.size() - 1);
}

void InventoryOrder::MoveCardToBottom(CardOrientation& card) {
    const int index = IndexOf(card);
    if (index < 0) {
        ReportMissing(card);
        return;
    }
    cards.erase(cards.begin() + index);
    cards.emplace(cards.begin(), &card);
    Relayer(0, static_cast<size_t>(index));
}

void InventoryOrder::MoveCardRelative(CardOrientation& card, CardOrientation& other, int direction) {
    const int cardIndex = IndexOf(card);
    if (cardIndex < 0 || IndexOf(other) < 0) {
        ReportMissing(cardIndex < 0 ? card : other);
        return;
    }
    cards.erase(cards.begin() + cardIndex);
    // Looked up again after the erase, since `other` slides down by one if it lay above `card`. In
    // A B C D, moving A above C finds C at 1 and inserts at 2, giving B C A D, and indices 0 to 2
    // are renumbered.
    const int otherIndex = IndexOf(other);
    const int target = direction > 0 ? otherIndex + 1 : otherIndex;
    cards.emplace(cards.begin() + target, &card);
    Relayer(static_cast<size_t>(std::min(cardIndex, target)), static_cast<size_t>(std::max(cardIndex, target)));
}

void InventoryOrder::MoveCard(CardOrientation& card, int direction) {
    const int index = IndexOf(card);
    if (index < 0) {
        ReportMissing(card);
        return;
    }
    // A step past either end stops there: in a list of four, index 1 with direction 5 gives target
    // 3.
    const int target = std::clamp(index + direction, 0, Layers() - 1);
    cards.erase(cards.begin() + index);
    cards.emplace(cards.begin() + target, &card);
    Relayer(static_cast<size_t>(std::min(index, target)), static_cast<size_t>(std::max(index, target)));
}

void InventoryOrder::RecalculateSortOrder() {
    // Has to come first, because the loop calls through each reference without checking it.
    DropDestroyed();
    for (size_t i = 0; i < cards.size(); ++i) cards[i]->SetLayer(static_cast<int>(i));
}

void InventoryOrder::Relayer(size_t first, size_t last) {
    // Every card outside [first, last] kept its index, so only these need their layer again;
    // a whole stack re-layered on every lay costs more with every card laid.
    const size_t before = cards.size();
    const size_t hole = DropDestroyed();
    // A dropped card shifts all those above it. With six cards, a destroyed one at 1 and a request
    // for index 4 alone, five cards remain and 1 to 4 are renumbered. With none dropped, `hole` is
    // the list size and `first` stands.
    if (hole < before) last = cards.size();
    first = std::min(first, hole);
    const size_t end = std::min(last + 1, cards.size());
    for (size_t i = first; i < end; ++i) cards[i]->SetLayer(static_cast<int>(i));
}

size_t InventoryOrder::DropDestroyed() {
    // A card destroyed without being taken out would leave a hole in the layers.
    const auto firstHole = std::find_if(cards.begin(), cards.end(), [](const auto& c) { return !c; });
    const auto hole = static_cast<size_t>(firstHole - cards.begin());
    // remove_if keeps the survivors in their order, so no two cards swap places.
    cards.erase(std::remove_if(firstHole, cards.end(), [](const auto& c) { return !c; }), cards.end());
    return hole;
}

void InventoryOrder::ReportMissing(const CardOrientation& card) {
    LogErrorFormat("Card {0} is not in cards list!", {&card});
}

}  // namespace Bagwright
