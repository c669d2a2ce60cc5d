// PMDataAsset: the base of data assets that need start-up work. They initialise when loaded
// and always remove their listeners when released.
#pragma once

#include "framework/core/pm_behaviour.h"
#include "platform/scene/data_asset.h"

namespace Pellmont {

class PMDataAssetBase : public Platform::DataAsset,
                        public Core::Interfaces::IInitializable,
                        public Interfaces::ILoggable,
                        public Interfaces::ILogger {};

class PMDataAsset : public ForwardingLogger<PMDataAssetBase> {
public:
    bool IsInitialized() const final { return isInitialized; }
    void Initialize() override;

    void OnLoad() final;
    /// The destroy hook: listeners are removed whether or not initialisation ran.
    void OnUnload() override;

protected:
    virtual void SafeInitialize();
    virtual void AddEventListeners() {}
    virtual void RemoveEventListeners() {}

    bool isInitialized = false;
};

}  // namespace Pellmont
