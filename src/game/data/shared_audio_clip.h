// SharedAudioClip: one sound effect that many screens refer to.
#pragma once

#include <string>

#include "platform/scene/data_asset.h"

namespace Bagwright::Data {

class SharedAudioClip final : public Platform::DataAssetOf<SharedAudioClip> {
public:
    SharedAudioClip() = default;
    SharedAudioClip(std::string name, std::string clip) : clip(std::move(clip)) { SetName(std::move(name)); }

    /// Content path of the sound file.
    const std::string& Clip() const { return clip; }

private:
    std::string clip;
};

}  // namespace Bagwright::Data
