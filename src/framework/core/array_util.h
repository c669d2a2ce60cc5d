// ArrayUtil: in-place sorting of arrays with a plain quicksort over comparable elements.
#pragma once

#include <concepts>
#include <cstddef>
#include <ranges>
#include <span>
#include <type_traits>
#include <utility>

namespace Pellmont::Utility {

class ArrayUtil {
public:
    /// Sorts an array, vector or span ascending in place (not stable).
    template <std::ranges::contiguous_range R>
    requires std::totally_ordered<std::ranges::range_value_t<R>>
    static void Sort(R&& range) {
        std::span<std::remove_reference_t<std::ranges::range_reference_t<R>>> arr(
            std::ranges::data(range), std::ranges::size(range));
        if (arr.size() > 1) QuickSort(arr, 0, static_cast<std::ptrdiff_t>(arr.size()) - 1);
    }

private:
    template <class T>
    static void QuickSort(std::span<T> arr, std::ptrdiff_t lo, std::ptrdiff_t hi) {
        // Recursing into the smaller part and looping over the larger keeps the stack depth
        // logarithmic on sorted or uniform input, where every partition is lopsided.
        while (lo < hi) {
            std::ptrdiff_t p = Partition(arr, lo, hi);
            if (p - lo < hi - p) {
                QuickSort(arr, lo, p - 1);
                lo = p + 1;
            } else {
                QuickSort(arr, p + 1, hi);
                hi = p - 1;
            }
        }
    }

    /// Last element as pivot; everything not greater than it moves to the front in scan order.
    template <class T>
    static std::ptrdiff_t Partition(std::span<T> arr, std::ptrdiff_t lo, std::ptrdiff_t hi) {
        const T& pivot = arr[hi];
        std::ptrdiff_t store = lo;
        for (std::ptrdiff_t j = lo; j < hi; ++j) {
            if (arr[j] <= pivot) {
                using std::swap;
                swap(arr[store], arr[j]);
                ++store;
            }
        }
        using std::swap;
        swap(arr[store], arr[hi]);
        return store;
    }
};

}  // namespace Pellmont::Utility
