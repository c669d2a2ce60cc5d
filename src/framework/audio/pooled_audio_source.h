// PooledAudioSource: one ready sound player of a pool, an inactive scene object with an audio
// source that a play configures, wakes and, once it has finished, puts back to sleep.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/audio/audio_pool.h"
#include "framework/audio/pooled_audio_resource_base.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"

namespace Pellmont::Audio {

class PooledAudioSource {
public:
    static constexpr bool DEFAULT_LOOP = false;
    static constexpr float DEFAULT_VOLUME = 1;
    static constexpr float DEFAULT_PITCH = 1;
    static constexpr float DEFAULT_DELAY = 0;

    using Callback = std::function<void()>;

    PooledAudioSource(Platform::AudioSource& source, AudioPool pool)
        : source(&source), pool(std::move(pool)) {}

    /// A new player under `parent`, asleep.
    static std::unique_ptr<PooledAudioSource> CreateInstance(const AudioPool& pool,
                                                             Platform::GameObject& parent);

    /// Null once its object is gone.
    Platform::AudioSource* Source() const { return source.Get(); }
    bool Paused() const { return paused; }
    const AudioPool& Pool() const { return pool; }

    /// Takes the resource's next clip, its volume and pitch times the given ones, and loops
    /// when the resource or the caller asks; wakes the player.
    void Init(PooledAudioResourceBase& resource, float volume = DEFAULT_VOLUME,
              float pitch = DEFAULT_PITCH, bool loop = DEFAULT_LOOP,
              Callback onReturnedToPool = nullptr);
    /// At once when `delay` is exactly 0, otherwise after `delay` seconds.
    void Play(float delay = DEFAULT_DELAY);
    void Pause();
    void Stop();
    /// Neither playing nor paused by its caller: ready to go back to its pool.
    bool IsStopped() const;

    /// Runs the callbacks once, then puts the player back to sleep.
    void OnReturned();
    void ResetValues();

private:
    Platform::Ref<Platform::AudioSource> source;
    AudioPool pool;
    bool paused = false;
    std::vector<Callback> onReturnedToPool;
};

}  // namespace Pellmont::Audio
