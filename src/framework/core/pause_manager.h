// PauseManager: a counted pause. Nested pauses announce only the first pause and the last
// unpause, so several reasons to pause (a menu over a dialog) do not fight.
#pragma once

#include <cstdint>

#include "framework/core/singleton.h"

namespace Pellmont {

class PauseManager : public Singleton<PauseManager> {
public:
    bool IsPaused() const { return pauseCount != 0; }
    void Pause();
    /// Does nothing when not paused.
    void Unpause();
    /// Ends every pause at once.
    void ForceUnpause();

private:
    uint32_t pauseCount = 0;
};

}  // namespace Pellmont
