/*
 * Picks one of several clips per call, at random or in rotation.
 */
#include "framework/audio/pooled_audio_resource_multiple.h"

#include "platform/loop/random.h"

namespace Pellmont::Audio {

Platform::AudioClip* PooledAudioResourceMultiple::Clip() {
    const int count = static_cast<int>(clips.size());
    if (count == 0) return nullptr;
    if (randomizeClips) return clips[Platform::Random::Show().Range(0, count)].Get();
    // Wraps on the next call: after the last of 3 clips current is 3, which becomes 0 here.
    if (current >= count || current < 0) current = 0;
    return clips[current++].Get();
}

void PooledAudioResourceMultiple::Preload() {
    for (const auto& ref : clips) {
        Platform::AudioClip* c = ref.Get();
        if (c && c->LoadState() != Platform::AudioClipLoadState::Loaded) c->LoadAudioData();
    }
}

}  // namespace Pellmont::Audio
