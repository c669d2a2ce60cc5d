// WeightedInt: an integer with a weight, and the draw of one value from a set of them with
// probability proportional to the weights.
#pragma once

#include <span>

namespace Pellmont {

struct WeightedInt {
    int Value = 2;
    float Weight = 0.5f;

    WeightedInt() = default;
    WeightedInt(int value, float weight) : Value(value), Weight(weight) {}

    /// A Value drawn from `set` with the platform random generator, each entry as likely as its
    /// share of the total weight. The set must not be empty.
    static int GetValue(std::span<const WeightedInt> set);
};

}  // namespace Pellmont
