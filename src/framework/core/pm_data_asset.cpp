/*
 * Runs an asset's start-up once: isInitialized is set only after SafeInitialize returns, so a
 * start-up that throws can be tried again.
 */
#include "framework/core/pm_data_asset.h"

namespace Pellmont {

void PMDataAsset::Initialize() {
    if (isInitialized) return;
    SafeInitialize();
    isInitialized = true;
}

void PMDataAsset::SafeInitialize() { AddEventListeners(); }

void PMDataAsset::OnLoad() {
    if (!isInitialized) Initialize();
}

void PMDataAsset::OnUnload() { RemoveEventListeners(); }

}  // namespace Pellmont
