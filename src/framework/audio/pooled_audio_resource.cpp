/*
 * Requests the clip's data ahead of playing, unless it is missing or already loaded.
 */
#include "framework/audio/pooled_audio_resource.h"

namespace Pellmont::Audio {

void PooledAudioResource::Preload() {
    Platform::AudioClip* c = clip.Get();
    if (c && c->LoadState() != Platform::AudioClipLoadState::Loaded) c->LoadAudioData();
}

}  // namespace Pellmont::Audio
