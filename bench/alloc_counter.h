// Counts heap allocations made through operator new in the bench binary, so a benchmark can
// report how many a frame makes (the aim for a steady frame is none).
#pragma once

#include <cstdint>

namespace Bench {

class AllocationCounter {
public:
    /// Allocations since the program started, on every thread.
    static uint64_t Total();
};

/// Allocations made while the scope lives.
class AllocationScope {
public:
    AllocationScope() : start(AllocationCounter::Total()) {}
    uint64_t Count() const { return AllocationCounter::Total() - start; }

private:
    uint64_t start;
};

}  // namespace Bench
