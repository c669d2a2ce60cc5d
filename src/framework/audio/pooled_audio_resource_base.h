// PooledAudioResourceBase: a sound as the pooled players take it: which pool plays it, through
// which mixer group, at what volume and pitch, looping or not, and the clip to play next.
#pragma once

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"
#include "platform/scene/data_asset.h"
#include "platform/scene/ref.h"

namespace Pellmont::Audio {

class PooledAudioResourceBase : public Platform::DataAsset {
public:
    const std::string& Pool() const { return poolName; }
    Platform::AudioMixerGroup* MixerGroup() const { return mixerGroup.Get(); }
    float Volume() const { return volume; }
    float Pitch() const { return pitch; }
    bool Loop() const { return loop; }

    /// The clip to play next; none when the resource has no clip.
    virtual Platform::AudioClip* Clip() = 0;
    /// Loads the clip data ahead of its first play.
    virtual void Preload() = 0;

    std::string poolName;
    Platform::Ref<Platform::AudioMixerGroup> mixerGroup;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
};

}  // namespace Pellmont::Audio
