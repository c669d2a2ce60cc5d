// FixedQueue<T>: a fixed-capacity stack of idle things. Dequeue hands back the element added
// last, not the oldest: the pooled audio takes its most recently idled player first.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Pellmont {

template <class T>
class FixedQueue {
public:
    /// An empty queue of capacity `size` (0 or more).
    explicit FixedQueue(int size) : arr(CheckedSize(size)) {}
    /// Capacity `size`, holding the first elements of `previous` in order, as many as fit.
    FixedQueue(int size, const FixedQueue& previous) : FixedQueue(size) {
        for (int i = 0; i < previous.Count() && i < size; ++i) arr[++head] = previous.arr[i];
    }
    FixedQueue(int size, FixedQueue&& previous) : FixedQueue(size) {
        for (int i = 0; i < previous.Count() && i < size; ++i)
            arr[++head] = std::move(previous.arr[i]);
        previous.head = -1;
    }

    int Capacity() const { return static_cast<int>(arr.size()); }
    int Count() const { return head + 1; }

    /// Adds at the end; a full queue is an out-of-range error (callers check Count first).
    void Enqueue(T obj) {
        if (Count() == Capacity())
            throw std::out_of_range("Attempt to add an element to full fixed queue!");
        arr[++head] = std::move(obj);
    }

    /// Removes and returns the element added last. Callers check Count first; an empty queue
    /// is an out-of-range error.
    T Dequeue() {
        if (head < 0) throw std::out_of_range("Attempt to dequeue from an empty fixed queue!");
        // The slot is left as it is: it lies beyond head and is overwritten by the next Enqueue.
        return std::move(arr[head--]);
    }

    /// Element `i`, 0 being the one added first; 0 <= i < Count.
    const T& operator[](int i) const { return GetElementAt(i); }
    const T& GetElementAt(int i) const {
        if (i < 0 || i > head) {
            throw std::out_of_range("Index " + std::to_string(i) +
                                    " is out of range of a fixed queue of " +
                                    std::to_string(Count()) + " elements!");
        }
        return arr[i];
    }

    /// The element added last, or a default T (null for pointers) when empty.
    T Last() const { return head >= 0 ? arr[head] : T{}; }

private:
    static size_t CheckedSize(int size) {
        if (size < 0)
            throw std::invalid_argument("A fixed queue needs a capacity of 0 or more, not " +
                                        std::to_string(size));
        return static_cast<size_t>(size);
    }

    std::vector<T> arr;  // sized once; never grows
    int head = -1;
};

}  // namespace Pellmont
