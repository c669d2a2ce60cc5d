// FixedList<T>: a list whose capacity is fixed when it is made, so holding elements never
// allocates after construction. Elements sit in slots 0 to head without gaps.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Pellmont {

template <class T>
class FixedList {
public:
    /// An empty list of capacity `size` (0 or more).
    explicit FixedList(int size) : arr(CheckedSize(size)) {}
    /// Capacity `size`, holding the first elements of `previous` in order, as many as fit.
    FixedList(int size, const FixedList& previous) : FixedList(size) {
        for (int i = 0; i < previous.Count() && i < size; ++i) arr[++head] = previous.arr[i];
    }
    FixedList(int size, FixedList&& previous) : FixedList(size) {
        for (int i = 0; i < previous.Count() && i < size; ++i)
            arr[++head] = std::move(previous.arr[i]);
        previous.Clear();
    }

    int Capacity() const { return static_cast<int>(arr.size()); }
    int Count() const { return head + 1; }

    /// Element `i`, 0 <= i < Count; any other index is an out-of-range error.
    T& operator[](int i) { return arr[CheckedIndex(i)]; }
    const T& operator[](int i) const { return arr[CheckedIndex(i)]; }

    /// Appends; a full list is an out-of-range error (callers check Count against Capacity).
    void Add(T obj) {
        if (Count() == Capacity())
            throw std::out_of_range("Attempt to add an element to full fixed list!");
        arr[++head] = std::move(obj);
    }

    /// The index of the first element equal to `element`, or -1.
    int IndexOf(const T& element) const {
        for (int i = 0; i <= head; ++i) {
            if (arr[i] == element) return i;
        }
        return -1;
    }

    /// Removes and returns element `index`, moving later ones down; the index must be in range.
    T RemoveAt(int index) {
        T removed = std::move(arr[CheckedIndex(index)]);
        for (int p = index + 1; p <= head; ++p) {
            arr[p - 1] = std::move(arr[p]);
            arr[p] = T{};
        }
        if (index == head) arr[index] = T{};
        --head;
        return removed;
    }

    /// Removes and returns `element`; an absent element is an out-of-range error and the list
    /// stays as it was.
    T Remove(const T& element) { return RemoveAt(IndexOf(element)); }

    void Clear() {
        for (; head >= 0; --head) arr[head] = T{};
    }

    T* begin() { return arr.data(); }
    T* end() { return arr.data() + Count(); }
    const T* begin() const { return arr.data(); }
    const T* end() const { return arr.data() + Count(); }

private:
    static size_t CheckedSize(int size) {
        if (size < 0)
            throw std::invalid_argument("A fixed list needs a capacity of 0 or more, not " +
                                        std::to_string(size));
        return static_cast<size_t>(size);
    }

    int CheckedIndex(int i) const {
        // Negative indices too: Remove of an absent element arrives here as -1.
        if (i < 0 || i > head) {
            throw std::out_of_range("Index " + std::to_string(i) +
                                    " is out of range of a fixed list of " +
                                    std::to_string(Count()) + " elements!");
        }
        return i;
    }

    std::vector<T> arr;  // sized once; never grows
    int head = -1;
};

}  // namespace Pellmont
