// Drawing, adding and shuffling cards.
#include "game/data/deck.h"

#include <utility>

#include "platform/log/log.h"
#include "platform/loop/random.h"

namespace Bagwright::Data {

const Card* Deck::Peek() const { return cards.empty() ? nullptr : cards.front().Get(); }

// The pointer is read before pop_front destroys the reference that holds it. An entry whose card
// no longer resolves is removed all the same and comes back as null, so Count, not a null result,
// tells whether the deck is empty.
const Card* Deck::Dequeue() {
    if (cards.empty()) return nullptr;
    const Card* top = cards.front().Get();
    cards.pop_front();
    return top;
}

void Deck::Enqueue(const Card& card) { cards.emplace_back(&card); }

void Deck::Combine(const Deck& other) {
    // Copy first: combining a deck with itself must not walk a list that grows under it.
    std::deque<Platform::Ref<const Card>> added = other.cards;
    cards.insert(cards.end(), added.begin(), added.end());
}

void Deck::Shuffle(Deck& deck, int iterations) {
    if (deck.cards.empty()) {
        Platform::Log::Warning("Attempt to shuffle an empty deck!");
        return;
    }
    const int count = deck.Count();
    for (int pass = 0; pass < iterations; ++pass) {
        for (int i = 0; i < count; ++i) {
            // j indexes cards, so it must stay below count; when it equals i the swap changes
            // nothing.
            int j = Platform::Random::Range(0, count);
            std::swap(deck.cards[i], deck.cards[j]);
        }
    }
}

// Comparing each card with the first one that resolves is enough: if none differs from it, all
// share its set. Empty and one-card decks give false.
bool Deck::MixesSets() const {
    const Card* first = nullptr;
    for (const auto& ref : cards) {
        const Card* card = ref.Get();
        if (!card) continue;
        if (!first) first = card;
        else if (card->Set() != first->Set()) return true;
    }
    return false;
}

}  // namespace Bagwright::Data
