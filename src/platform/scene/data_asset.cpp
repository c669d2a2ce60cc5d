#include "platform/scene/data_asset.h"

#include <mutex>

namespace Platform {
namespace {

std::vector<std::unique_ptr<DataAsset>>& Assets() {
    static std::vector<std::unique_ptr<DataAsset>> assets;
    return assets;
}

// The simulator's threads may each register copies.
std::mutex& AssetsLock() {
    static std::mutex lock;
    return lock;
}

}  // namespace

void AssetRegistry::AddAsset(std::unique_ptr<DataAsset> asset) {
    DataAsset& ref = *asset;
    {
        std::lock_guard lock(AssetsLock());
        Assets().push_back(std::move(asset));
    }
    ref.OnLoad();
}

DataAsset& AssetRegistry::InstantiateAsset(const DataAsset& asset) {
    std::unique_ptr<DataAsset> copy = asset.CloneAsset();
    copy->SetName(asset.GetName() + "(Clone)");
    DataAsset& ref = *copy;
    std::lock_guard lock(AssetsLock());
    Assets().push_back(std::move(copy));
    return ref;
}

std::vector<DataAsset*> AssetRegistry::All() {
    std::vector<DataAsset*> all;
    std::lock_guard lock(AssetsLock());
    all.reserve(Assets().size());
    for (const auto& a : Assets()) all.push_back(a.get());
    return all;
}

void AssetRegistry::Clear() {
    // Unload first, free after, so unload hooks may still look at other assets.
    std::vector<std::unique_ptr<DataAsset>> assets;
    {
        std::lock_guard lock(AssetsLock());
        assets = std::move(Assets());
        Assets().clear();
    }
    for (auto& a : assets) a->OnUnload();
    assets.clear();
}

}  // namespace Platform
