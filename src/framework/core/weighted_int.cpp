// The weighted draw over the platform random generator.
#include "framework/core/weighted_int.h"

#include <stdexcept>

#include "platform/loop/random.h"

namespace Pellmont {

int WeightedInt::GetValue(std::span<const WeightedInt> set) {
    if (set.empty())
        throw std::invalid_argument("WeightedInt.GetValue needs at least one weighted value");
    float sum = 0;
    for (const WeightedInt& w : set) sum += w.Weight;
    const float r = Platform::Random::Range(0.0f, sum);
    float total = 0;
    for (const WeightedInt& w : set) {
        total += w.Weight;
        if (total > r) return w.Value;
    }
    // r drew the very top of the range.
    return set.back().Value;
}

}  // namespace Pellmont
