// DataAssetToolbox: one shared run-time copy per authored data asset, for code that must
// change an asset's state without changing the authored record. Copies live in the asset
// registry for the rest of the run.
#pragma once

#include "platform/scene/data_asset.h"

namespace Bagwright {

class DataAssetToolbox {
public:
    /// The shared copy of `asset`, made on the first call. Given a copy this toolbox made, it
    /// warns and returns that copy unchanged. Null once the copy has been released with the
    /// registry.
    template <class T>
    static T* GetSharedInstance(T& asset) {
        return dynamic_cast<T*>(GetSharedAsset(asset));
    }

private:
    static Platform::DataAsset* GetSharedAsset(Platform::DataAsset& asset);
};

}  // namespace Bagwright
