/*
 * Runs the base initialisation first, then deactivates its object, but only when built with NDEBUG
 * defined.
 */
#include "framework/core/disable_in_release.h"

#include "platform/scene/game_object.h"

namespace Pellmont::Utility {

void DisableInRelease::SafeInitialize() {
    PMBehaviour::SafeInitialize();
    if (ReleaseBuild) DeactivateIfActive(GetGameObject());
}

}  // namespace Pellmont::Utility
