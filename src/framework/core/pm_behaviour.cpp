#include "framework/core/pm_behaviour.h"

#include "framework/core/pm_core_helper.h"

namespace Pellmont {

void PMBehaviour::Initialize() {
    if (isInitialized) return;
    SafeInitialize();
    // Set after SafeInitialize returns: code inside it still sees false.
    isInitialized = true;
}

void PMBehaviour::SafeInitialize() { AddEventListeners(); }

void PMBehaviour::OnCreate() {
    if (Enabled()) Initialize();
}

void PMBehaviour::OnEnable() { Initialize(); }

void PMBehaviour::OnDestroy() {
    if (isInitialized) RemoveEventListeners();
}

void PMBehaviour::ActivateIfInactive(Platform::GameObject& obj) { Core::PMCoreHelper::ActivateIfInactive(obj); }
void PMBehaviour::DeactivateIfActive(Platform::GameObject& obj) { Core::PMCoreHelper::DeactivateIfActive(obj); }

}  // namespace Pellmont
