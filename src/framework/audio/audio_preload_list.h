// AudioPreloadList: sounds whose clip data is loaded before they are first needed.
#pragma once

#include <vector>

#include "framework/audio/pooled_audio_resource_base.h"
#include "platform/scene/data_asset.h"
#include "platform/scene/ref.h"

namespace Pellmont::Audio {

class AudioPreloadList final : public Platform::DataAssetOf<AudioPreloadList> {
public:
    std::vector<Platform::Ref<PooledAudioResourceBase>> Resources;
};

}  // namespace Pellmont::Audio
