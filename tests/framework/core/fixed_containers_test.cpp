// Fixed-capacity list and queue: order, copying into a new capacity, and the out-of-range
// errors that guard both ends of their index range.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/fixed_list.h"
#include "framework/core/fixed_queue.h"

namespace {

using Pellmont::FixedList;
using Pellmont::FixedQueue;

// Reads through Count and operator[], not the storage, so free slots past Count stay out of the
// comparison and each element read also passes the list's own index check.
template <class List>
std::vector<std::string> Contents(const List& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.Count(); ++i) out.push_back(list[i]);
    return out;
}

using Strings = std::vector<std::string>;

TEST(FixedListTest, RemoveAtMovesLaterElementsDown) {
    FixedList<std::string> list(3);
    list.Add("a");
    list.Add("b");
    list.Add("c");
    // RemoveAt hands back the element it took out, so the caller needs no separate read
    // beforehand.
    EXPECT_EQ(list.RemoveAt(0), "a");
    EXPECT_EQ(Contents(list), (Strings{"b", "c"}));
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Remove("c"), "c");
    EXPECT_EQ(Contents(list), (Strings{"b"}));
    // One of the three slots is in use here, so these two Adds bring the list exactly to capacity.
    // They would throw if either removal had failed to lower Count.
    list.Add("d");
    list.Add("e");
    EXPECT_EQ(Contents(list), (Strings{"b", "d", "e"})) << "freed slots are reused at the end";
    EXPECT_EQ(list.IndexOf("e"), 2);
    EXPECT_EQ(list.IndexOf("zz"), -1);
    // Emptying the list changes Count alone; the capacity given at construction stays.
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Capacity(), 3);
}

TEST(FixedListTest, FullListRefusesWithItsMessage) {
    FixedList<int> list(1);
    list.Add(1);
    // A try block instead of EXPECT_THROW, because the message text is checked as well as the
    // exception type.
    try {
        list.Add(2);
        FAIL() << "adding to a full list must throw";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Attempt to add an element to full fixed list!");
    }
    // The refusal must come before the count is raised, or the list would claim a second element
    // it has no slot for.
    EXPECT_EQ(list.Count(), 1);
}

// Remove of an absent element asks for index -1; it must be refused like any index past the
// end instead of shifting the list and losing an element.
TEST(FixedListTest, RemoveOfAbsentElementIsRefusedAndLeavesTheListIntact) {
    FixedList<std::string> list(4);
    list.Add("a");
    list.Add("b");
    list.Add("c");
    EXPECT_THROW(list.Remove("missing"), std::out_of_range);
    EXPECT_EQ(Contents(list), (Strings{"a", "b", "c"}));
    EXPECT_EQ(list.Count(), 3);
}

TEST(FixedListTest, IndicesOutsideTheElementsAreRefusedAtBothEnds) {
    FixedList<int> list(4);
    list.Add(10);
    list.Add(20);
    // With two elements in four slots, 2 and 3 lie inside the storage but hold no element, while 4
    // is past the storage too. A check against Capacity instead of Count would let 2 and 3
    // through.
    for (int bad : {-1, -5, 2, 3, 4}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(list[bad], std::out_of_range);
        EXPECT_THROW(list.RemoveAt(bad), std::out_of_range)
            << "slots past Count are free, not elements";
    }
    EXPECT_EQ(list.Count(), 2);
    // Indexing yields a reference into the list, so an assignment through it changes the stored
    // element.
    list[1] = 21;
    EXPECT_EQ(list[1], 21);
}

TEST(FixedListTest, CopyingConstructorKeepsTheFirstElementsThatFit) {
    FixedList<int> five(5);
    for (int i = 1; i <= 5; ++i) five.Add(i);
    // Five elements go into three slots: 1, 2 and 3 are kept in order and the rest are dropped
    // without an exception, unlike Add on a full list.
    FixedList<int> three(3, five);
    ASSERT_EQ(three.Count(), 3);
    EXPECT_EQ(three.Capacity(), 3);
    EXPECT_EQ(three[0], 1);
    EXPECT_EQ(three[2], 3);
    FixedList<int> bigger(8, three);
    EXPECT_EQ(bigger.Count(), 3);
    EXPECT_EQ(bigger.Capacity(), 8);
    // A negative capacity is reported as invalid_argument, so a handler for the out_of_range of
    // bad indices won't catch it.
    EXPECT_THROW(FixedList<int>(-1), std::invalid_argument);
}

TEST(FixedQueueTest, DequeueHandsBackTheNewestFirst) {
    FixedQueue<std::string> queue(3);
    // Last answers an empty queue with an empty string, whereas Dequeue at the end of this test
    // throws for the same state.
    EXPECT_EQ(queue.Last(), "") << "an empty queue has no last element";
    queue.Enqueue("a");
    queue.Enqueue("b");
    EXPECT_EQ(queue.Last(), "b");
    EXPECT_EQ(queue.GetElementAt(0), "a") << "index 0 is the element added first";
    EXPECT_EQ(queue.Dequeue(), "b");
    EXPECT_EQ(queue.Dequeue(), "a");
    EXPECT_EQ(queue.Count(), 0);
    EXPECT_THROW(queue.Dequeue(), std::out_of_range) << "an empty queue has nothing to hand back";
}

TEST(FixedQueueTest, FullQueueAndBadIndicesAreRefused) {
    FixedQueue<int> queue(2);
    queue.Enqueue(1);
    queue.Enqueue(2);
    try {
        queue.Enqueue(3);
        FAIL() << "adding to a full queue must throw";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Attempt to add an element to full fixed queue!");
    }
    // Takes out 2 and leaves 1 at index 0, so index 1, valid a moment ago, must now be refused
    // although its slot still exists.
    queue.Dequeue();
    for (int bad : {-1, 1, 2}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(queue.GetElementAt(bad), std::out_of_range) << "a dequeued slot is no element";
        EXPECT_THROW(queue[bad], std::out_of_range);
    }
    // Just one element is left in the source, so a capacity of one holds the whole copy even
    // though the source has two slots.
    FixedQueue<int> copy(1, queue);
    EXPECT_EQ(copy.Count(), 1);
    EXPECT_EQ(copy[0], 1);
}

}  // namespace
