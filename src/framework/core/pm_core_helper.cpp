/*
 * Tests the object's own flag before calling SetActive, so asking for the state it already has
 * makes no call.
 */
#include "framework/core/pm_core_helper.h"

#include "platform/scene/game_object.h"

namespace Pellmont::Core {

void PMCoreHelper::ActivateIfInactive(Platform::GameObject& obj) {
    if (!obj.ActiveSelf()) obj.SetActive(true);
}

void PMCoreHelper::DeactivateIfActive(Platform::GameObject& obj) {
    if (obj.ActiveSelf()) obj.SetActive(false);
}

}  // namespace Pellmont::Core
