// Deck operations at their edges: empty decks, and a shuffle that only reorders.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/data/deck.h"
#include "platform/loop/random.h"
#include "support/log_capture.h"

namespace {

using namespace Bagwright::Data;

// Exercises the deck where mistakes are easy: with no cards, with a shuffle of zero or one
// iterations, and when combined with itself. Cards are compared by address, so default-made cards
// still count as different ones. An empty deck gives null from both reading calls, and shuffling
// it only logs a warning.
TEST(DeckTest, ShufflingAnEmptyDeckWarnsOnceAndChangesNothing) {
    TestSupport::LogCapture log;
    Deck deck;
    Deck::Shuffle(deck, 1);
    EXPECT_EQ(log.Count(Platform::LogLevel::Warning, "Attempt to shuffle an empty deck!"), 1u) << log.Dump();
    EXPECT_EQ(deck.Count(), 0);
    EXPECT_EQ(deck.Peek(), nullptr);
    EXPECT_EQ(deck.Dequeue(), nullptr);
}

TEST(DeckTest, ShuffleKeepsEveryCardAndZeroIterationsKeepTheOrder) {
    // The vector gets its full size at once and never grows, so the card addresses held by the
    // deck stay valid.
    std::vector<Card> cards(20);
    Deck deck;
    for (const Card& c : cards) deck.Enqueue(c);
    auto order = [&deck] {
        std::vector<const Card*> out;
        for (const auto& c : deck.Cards()) out.push_back(c.Get());
        return out;
    };
    const auto before = order();

    Deck::Shuffle(deck, 0);
    EXPECT_EQ(order(), before);

    // A fixed seed makes the run repeatable; a shuffle with an arbitrary seed could by chance
    // return the starting order and fail the inequality check.
    Platform::Random::Seed(7);
    Deck::Shuffle(deck, 1);
    auto after = order();
    EXPECT_NE(after, before);
    // Sorting both lists by address removes the order, so equality proves that no card was lost or
    // duplicated.
    std::sort(after.begin(), after.end());
    auto sortedBefore = before;
    std::sort(sortedBefore.begin(), sortedBefore.end());
    EXPECT_EQ(after, sortedBefore);
}

TEST(DeckTest, CombiningADeckWithItselfDoublesIt) {
    Card a, b;
    Deck deck;
    deck.Enqueue(a);
    deck.Enqueue(b);
    // Source and target are the same deck, so the append must take only the two cards present at
    // the start, giving a, b, a, b.
    deck.Combine(deck);
    ASSERT_EQ(deck.Count(), 4);
    EXPECT_EQ(deck.Cards()[2].Get(), &a);
    EXPECT_EQ(deck.Cards()[3].Get(), &b);
}

}  // namespace
