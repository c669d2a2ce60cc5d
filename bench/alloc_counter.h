// Counts heap allocations made by this process, so benchmarks can report allocations per
// iteration beside their times.
#pragma once

#include <cstdint>

namespace Bench {

/// Allocations made by the whole process since start.
uint64_t AllocationCount();

/// Counts allocations between construction and Count().
class AllocationScope {
public:
    AllocationScope() : start(AllocationCount()) {}
    uint64_t Count() const { return AllocationCount() - start; }

private:
    uint64_t start;
};

}  // namespace Bench
