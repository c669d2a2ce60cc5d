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

// A no-op once initialised, so re-enabling a singleton does not trip its warning about a
// repeated Initialize, which is meant for explicit second calls.
void PMBehaviour::OnEnable() {
    if (!isInitialized) Initialize();
}

void PMBehaviour::OnDestroy() {
    if (!isInitialized) return;
    RemoveEventListeners();
    subscriptions.clear();
}

void PMBehaviour::ActivateIfInactive(Platform::GameObject& obj) { Core::PMCoreHelper::ActivateIfInactive(obj); }
void PMBehaviour::DeactivateIfActive(Platform::GameObject& obj) { Core::PMCoreHelper::DeactivateIfActive(obj); }

}  // namespace Pellmont
