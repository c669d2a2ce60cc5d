/*
 * Counts the passes of one loop; nothing here resets the count.
 */
#include "framework/core/loop_safety.h"

namespace Pellmont {

LoopSafety::LoopSafety(int maxIterations, std::unique_ptr<Interfaces::ILogger> logger)
    : MaxIterations(maxIterations), logger(std::move(logger)) {}

LoopSafety LoopSafety::GetSafetyFor(const Interfaces::ILoggable& behaviour) {
    return LoopSafety(Core::Constants::LOOP_MAX, behaviour.Logger());
}

bool LoopSafety::Check() {
    ++IterationCount;
    // With a limit of 3, two calls return true; the third and later ones log and return false.
    if (IterationCount < MaxIterations) return true;
    if (logger) logger->LogError("Loop safety triggered!");
    return false;
}

}  // namespace Pellmont
