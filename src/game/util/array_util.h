// The game's array helpers: a uniformly drawn element.
#pragma once

#include <ranges>

#include "platform/loop/random.h"

namespace Bagwright {

class ArrayUtil {
public:
    /// An element drawn uniformly with the platform random generator, or a default value
    /// (null for pointers) when `arr` is empty.
    template <std::ranges::random_access_range R>
    static std::ranges::range_value_t<R> RandomElement(const R& arr) {
        const auto size = std::ranges::size(arr);
        if (size == 0) return {};
        return std::ranges::begin(arr)[Platform::Random::Range(0, static_cast<int>(size))];
    }
};

}  // namespace Bagwright
