// The quicksort: ascending order for every input shape, including the lopsided ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "framework/core/array_util.h"

namespace {

using Pellmont::Utility::ArrayUtil;

// Checks ArrayUtil::Sort against std::sort on whole vectors, then on a std::array and a plain
// array, which it sorts in place. Presorted, reversed and all-equal inputs of 3000 elements are
// included because they can split a quicksort very unevenly and make it recurse deeply.
TEST(ArrayUtilTest, SortsEveryShapeAscending) {
    // The fixed seed gives the same numbers on every run, so a failure can be repeated.
    std::mt19937 engine(99);
    std::vector<int> random(500);
    for (int& v : random) v = int(engine() % 50);  // many duplicates
    std::vector<int> sorted(3000);
    for (int i = 0; i < 3000; ++i) sorted[i] = i;
    std::vector<int> reversed(sorted.rbegin(), sorted.rend());
    const std::vector<std::vector<int>> shapes = {
        {}, {4}, {2, 1}, random, sorted, reversed, std::vector<int>(3000, 7)};
    for (const auto& shape : shapes) {
        std::vector<int> mine = shape, expected = shape;
        ArrayUtil::Sort(mine);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(mine, expected) << "size " << shape.size();
    }
}

TEST(ArrayUtilTest, SortsArraysAndStringsInPlace) {
    // The repeated -1.0f checks that equal values are both kept.
    std::array<float, 5> numbers = {3.5f, -1.0f, 2.0f, -1.0f, 0.0f};
    ArrayUtil::Sort(numbers);
    EXPECT_EQ(numbers, (std::array<float, 5>{-1.0f, -1.0f, 0.0f, 2.0f, 3.5f}));
    std::string names[] = {"pear", "apple", "fig"};
    ArrayUtil::Sort(names);
    EXPECT_EQ(names[0], "apple");
    EXPECT_EQ(names[2], "pear");
}

}  // namespace
