// PooledAudioResourceMultiple: a sound with several clips, picked at random or in turn.
#pragma once

#include <vector>

#include "framework/audio/pooled_audio_resource_base.h"

namespace Pellmont::Audio {

class PooledAudioResourceMultiple final
    : public Platform::DataAssetOf<PooledAudioResourceMultiple, PooledAudioResourceBase> {
public:
    const std::vector<Platform::Ref<Platform::AudioClip>>& Clips() const { return clips; }
    /// A random clip, or the clips in order, starting over after the last; none without clips.
    Platform::AudioClip* Clip() override;
    void Preload() override;

    std::vector<Platform::Ref<Platform::AudioClip>> clips;
    bool randomizeClips = true;
    int current = 0;
};

}  // namespace Pellmont::Audio
