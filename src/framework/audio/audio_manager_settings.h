// AudioManagerSettings: the mixer the pooled players play through and the pools to make.
#pragma once

#include <vector>

#include "framework/audio/audio_pool.h"
#include "platform/audio/audio_mixer.h"
#include "platform/scene/data_asset.h"
#include "platform/scene/ref.h"

namespace Pellmont::Audio {

class AudioManagerSettings final : public Platform::DataAssetOf<AudioManagerSettings> {
public:
    Platform::Ref<Platform::AudioMixer> Mixer;
    std::vector<AudioPool> Pools;
};

}  // namespace Pellmont::Audio
