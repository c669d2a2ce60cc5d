/*
 * Dispatches events only when the count leaves or reaches zero.
 */
#include "framework/core/pause_manager.h"

#include "framework/core/framework_events.h"

namespace Pellmont {

void PauseManager::Pause() {
    if (pauseCount++ == 0) Events::EventDispatcher::Dispatch(Events::EventCache::Pause);
}

void PauseManager::Unpause() {
    // The count is unsigned; decrementing zero would wrap and read as paused.
    if (pauseCount == 0) return;
    if (--pauseCount == 0) Events::EventDispatcher::Dispatch(Events::EventCache::Unpause);
}

void PauseManager::ForceUnpause() {
    if (pauseCount == 0) return;
    // Cleared before dispatching, so listeners already see the unpaused state.
    pauseCount = 0;
    Events::EventDispatcher::Dispatch(Events::EventCache::Unpause);
}

}  // namespace Pellmont
