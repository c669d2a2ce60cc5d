// Reduce motion: for players who find motion unpleasant. While it is on, whatever only moves for
// show (spins, shakes, flips, glides) goes straight to where it would come to rest; fades and
// steps stay. Nothing the game decides reads it, so a game plays the same either way.
#pragma once

#include <optional>

#include "framework/core/player_pref.h"

namespace Pellmont::Animation {

class ReduceMotion {
public:
    /// The stored setting: 1 on, 0 off.
    static inline const PlayerPref<bool> Stored{"reduce_motion", false};

    /// Whether motion is reduced now: a run's flag, else the stored setting, else what the
    /// system asked at start.
    static bool On();
    /// The player's choice (Settings): stored, and it overrides a run's flag from now on.
    static void Set(bool on);
    /// At start, once the preferences are open. With nothing stored the system's ask becomes the
    /// setting; a stored value other than 0 or 1 is refused with an error naming the file and the
    /// key, left as it is, and the system's ask holds for the run.
    static void Start(bool systemAsks);
    /// A run's own choice (the command line), never stored; none ends it.
    static void ForRun(std::optional<bool> on);
};

}  // namespace Pellmont::Animation
