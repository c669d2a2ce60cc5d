// A guard for loops that must end: it counts iterations and reports when a limit is hit.
#pragma once

#include <memory>

#include "framework/core/logger_interfaces.h"

namespace Pellmont {

namespace Core {
struct Constants {
    static constexpr int LOOP_MAX = 10000;
};
}  // namespace Core

class LoopSafety {
public:
    LoopSafety(int maxIterations, std::unique_ptr<Interfaces::ILogger> logger);

    /// A guard of LOOP_MAX iterations reporting to `behaviour`'s logger.
    static LoopSafety GetSafetyFor(const Interfaces::ILoggable& behaviour);

    /// True while the loop may go on; the MaxIterations-th call is the first to say false.
    bool Check();

    int IterationCount = 0;
    int MaxIterations = 0;

private:
    std::unique_ptr<Interfaces::ILogger> logger;
};

}  // namespace Pellmont
