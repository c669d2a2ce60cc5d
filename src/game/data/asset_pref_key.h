// Preference keys of data assets: a prefix and the asset's name with every "(Clone)" removed,
// so a run-time copy reads and writes the same values as the asset it was copied from.
#pragma once

#include <string>
#include <string_view>

namespace Bagwright::Data {

inline std::string AssetPrefKey(std::string_view prefix, std::string_view assetName) {
    constexpr std::string_view clone = "(Clone)";
    std::string key(prefix);
    for (size_t at = 0; at < assetName.size();) {
        if (assetName.substr(at, clone.size()) == clone) {
            at += clone.size();
        } else {
            key += assetName[at++];
        }
    }
    return key;
}

}  // namespace Bagwright::Data
