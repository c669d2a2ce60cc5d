// Run-time copies of records owned by whoever asks, such as the board's copy of the chosen
// quest: a full copy named like its source with "(Clone)" appended, so it shares the source's
// preference keys while its own state starts from the authored values.
#pragma once

#include <memory>

#include "platform/scene/data_asset.h"

namespace Bagwright::Data {

template <class T>
std::unique_ptr<T> RuntimeCopy(const T& asset) {
    std::unique_ptr<Platform::DataAsset> copy = asset.CloneAsset();
    copy->SetName(asset.GetName() + "(Clone)");
    // CloneAsset copies the most derived type, which is a T.
    return std::unique_ptr<T>(static_cast<T*>(copy.release()));
}

}  // namespace Bagwright::Data
