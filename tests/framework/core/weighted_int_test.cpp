// Weighted draws: frequencies follow the weights, under a fixed seed.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "framework/core/weighted_int.h"
#include "platform/loop/random.h"

namespace {

using Pellmont::WeightedInt;

TEST(WeightedIntTest, DrawsInProportionToWeight) {
    // The generator is global and seeded here, so the same 20000 draws come out on each run and
    // the ratio check cannot fail by chance.
    Platform::Random::Seed(20240611);
    const std::vector<WeightedInt> set = {{7, 1.0f}, {9, 3.0f}};
    int sevens = 0, nines = 0;
    for (int i = 0; i < 20000; ++i) {
        const int v = WeightedInt::GetValue(set);
        ASSERT_TRUE(v == 7 || v == 9) << v;
        (v == 7 ? sevens : nines)++;
    }
    const double ratio = double(nines) / double(sevens);
    // Weights 1 and 3 should give about 5000 sevens and 15000 nines; ratios from 2.7 to 3.3 pass.
    EXPECT_NEAR(ratio, 3.0, 0.3) << sevens << " sevens, " << nines << " nines";
}

TEST(WeightedIntTest, ZeroWeightsAreSkippedAndDefaultsHold) {
    Platform::Random::Seed(7);
    // A zero weight stands both first and between the two drawable entries, so skipping is tried
    // at the start and in the middle.
    const std::vector<WeightedInt> set = {{1, 0.0f}, {2, 1.0f}, {3, 0.0f}, {4, 1.0f}};
    for (int i = 0; i < 2000; ++i) {
        const int v = WeightedInt::GetValue(set);
        ASSERT_TRUE(v == 2 || v == 4) << v;
    }
    WeightedInt defaults;
    EXPECT_EQ(defaults.Value, 2);
    EXPECT_EQ(defaults.Weight, 0.5f);
    EXPECT_EQ(WeightedInt::GetValue(std::vector<WeightedInt>{{5, 2.0f}}), 5);
    // An empty set has nothing to return, so it throws instead of handing out a default.
    EXPECT_THROW(WeightedInt::GetValue({}), std::invalid_argument);
}

}  // namespace
