// PooledAudioResource: a sound with a single clip.
#pragma once

#include "framework/audio/pooled_audio_resource_base.h"

namespace Pellmont::Audio {

class PooledAudioResource final
    : public Platform::DataAssetOf<PooledAudioResource, PooledAudioResourceBase> {
public:
    Platform::AudioClip* Clip() override { return clip.Get(); }
    void Preload() override;

    Platform::Ref<Platform::AudioClip> clip;
};

}  // namespace Pellmont::Audio
