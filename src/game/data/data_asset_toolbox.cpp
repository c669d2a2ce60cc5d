// The map of authored assets to their shared copies, for the whole run.
#include "game/data/data_asset_toolbox.h"

#include <unordered_map>
#include <vector>

#include "platform/log/log.h"
#include "platform/scene/ref.h"

namespace Bagwright {
namespace {

// Keyed by handle, so an authored asset freed with its content can never be mistaken for a
// new one, and held through references, so a released copy reads as absent.
struct SharedCopies {
    std::unordered_map<Platform::Handle, Platform::Ref<Platform::DataAsset>> instanceMap;
    std::vector<Platform::Ref<Platform::DataAsset>> runtimeInstances;
};

SharedCopies& Copies() {
    thread_local SharedCopies copies;
    return copies;
}

}  // namespace

Platform::DataAsset* DataAssetToolbox::GetSharedAsset(Platform::DataAsset& asset) {
    SharedCopies& copies = Copies();
    if (auto it = copies.instanceMap.find(asset.GetHandle()); it != copies.instanceMap.end()) {
        return it->second.Get();
    }
    for (const auto& copy : copies.runtimeInstances) {
        if (copy.Get() == &asset) {
            Platform::Log::Warning("DataAssetToolbox.GetSharedInstance was given the run-time copy " +
                                   asset.GetName() + "; returning it unchanged.");
            return &asset;
        }
    }
    Platform::DataAsset& copy = Platform::AssetRegistry::Instantiate(asset);
    copies.instanceMap.emplace(asset.GetHandle(), Platform::Ref<Platform::DataAsset>(copy));
    copies.runtimeInstances.emplace_back(copy);
    return &copy;
}

}  // namespace Bagwright
