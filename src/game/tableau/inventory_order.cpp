#include "game/tableau/inventory_order.h"

#include <algorithm>

#include "game/tableau/card_orientation.h"

namespace Bagwright {

int InventoryOrder::IndexOf(const CardOrientation& card) const {
    for (size_t i = 0; i < cards.size(); ++i) {
        if (cards[i].Get() == &card) return static_cast<int>(i);
    }
    return -1;
}

void InventoryOrder::AddCard(CardOrientation& card) {
    if (IndexOf(card) < 0) cards.emplace_back(&card);
    RecalculateSortOrder();
}

void InventoryOrder::RemoveCard(CardOrientation& card) {
    const int index = IndexOf(card);
    if (index < 0) {
        ReportMissing(card);
        return;
    }
    cards.erase(cards.begin() + index);
    RecalculateSortOrder();
}

void InventoryOrder::MoveCardToTop(CardOrientation& card) {
    const int index = IndexOf(card);
    if (index < 0) {
        ReportMissing(card);
        return;
    }
    cards.erase(cards.begin() + index);
    cards.emplace_back(&card);
    RecalculateSortOrder();
}

void InventoryOrder::MoveCardToBottom(CardOrientation& card) {
    const int index = IndexOf(card);
    if (index < 0) {
        ReportMissing(card);
        return;
    }
    cards.erase(cards.begin() + index);
    cards.emplace(cards.begin(), &card);
    RecalculateSortOrder();
}

void InventoryOrder::MoveCardRelative(CardOrientation& card, CardOrientation& other, int direction) {
    const int cardIndex = IndexOf(card);
    if (cardIndex < 0 || IndexOf(other) < 0) {
        ReportMissing(cardIndex < 0 ? card : other);
        return;
    }
    cards.erase(cards.begin() + cardIndex);
    const int otherIndex = IndexOf(other);
    const int target = direction > 0 ? otherIndex + 1 : otherIndex;
    cards.emplace(cards.begin() + target, &card);
    RecalculateSortOrder();
}

void InventoryOrder::MoveCard(CardOrientation& card, int direction) {
    const int index = IndexOf(card);
    if (index < 0) {
        ReportMissing(card);
        return;
    }
    const int target = std::clamp(index + direction, 0, Layers() - 1);
    cards.erase(cards.begin() + index);
    cards.emplace(cards.begin() + target, &card);
    RecalculateSortOrder();
}

void InventoryOrder::RecalculateSortOrder() {
    DropDestroyed();
    for (size_t i = 0; i < cards.size(); ++i) cards[i]->SetLayer(static_cast<int>(i));
}

void InventoryOrder::DropDestroyed() {
    // A card destroyed without being taken out would leave a hole in the layers.
    std::erase_if(cards, [](const Platform::Ref<CardOrientation>& c) { return !c; });
}

void InventoryOrder::ReportMissing(const CardOrientation& card) {
    LogErrorFormat("Card {0} is not in cards list!", {&card});
}

}  // namespace Bagwright
