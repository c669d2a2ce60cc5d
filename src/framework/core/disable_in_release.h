// DisableInRelease: development-only objects (cheat panels, readouts) switch themselves off
// in release builds when they initialise.
#pragma once

#include "framework/core/pm_behaviour.h"

namespace Pellmont::Utility {

class DisableInRelease : public PMBehaviour {
public:
#ifdef NDEBUG
    static constexpr bool ReleaseBuild = true;
#else
    static constexpr bool ReleaseBuild = false;
#endif

protected:
    void SafeInitialize() override;
};

}  // namespace Pellmont::Utility
