// The pooled sound service: named pools of ready players, made once from a settings asset, so
// playing a sound never builds anything. Finished players go back to their pool every frame
// while the application has focus.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/audio/audio_manager_settings.h"
#include "framework/audio/audio_preload_list.h"
#include "framework/audio/pooled_audio_source.h"
#include "framework/core/fixed_list.h"
#include "framework/core/fixed_queue.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Pellmont::Audio {

class AudioManager final : public Platform::Component {
public:
    /// The manager; made on an object of its own when there is none. None while the active
    /// scene is being torn down (a destroy hook must not build), or without a scene.
    static AudioManager* Instance();

    bool IsInitialized() const { return inactiveSources.has_value(); }
    Platform::AudioMixer* Mixer() const { return mixer.Get(); }
    const AudioManagerSettings* Settings() const { return settings.Get(); }
    /// The pools in use: those of the first settings ever given.
    const std::vector<AudioPool>& Pools() const { return allGroups; }

    void Initialize(const AudioManagerSettings& settingsAsset);
    void Preload(const AudioPreloadList* preloadList);

    /// An idle player of the resource's pool, configured and playing; none when the pool is
    /// exhausted, unknown, or the manager is not initialised.
    PooledAudioSource* Play(PooledAudioResourceBase& resource,
                            float volume = PooledAudioSource::DEFAULT_VOLUME,
                            float pitch = PooledAudioSource::DEFAULT_PITCH,
                            bool loop = PooledAudioSource::DEFAULT_LOOP,
                            float delay = PooledAudioSource::DEFAULT_DELAY,
                            PooledAudioSource::Callback onReturnedToPool = nullptr);
    /// Plays once, whatever the resource says about looping: a looping one-shot would never
    /// finish and never come back to its pool.
    void PlayOneShot(PooledAudioResourceBase& resource,
                     float volume = PooledAudioSource::DEFAULT_VOLUME,
                     float pitch = PooledAudioSource::DEFAULT_PITCH,
                     float delay = PooledAudioSource::DEFAULT_DELAY);

    /// Players of the named pool waiting and playing; -1 for an unknown pool.
    int IdleCount(std::string_view pool) const;
    int ActiveCount(std::string_view pool) const;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    int FindPool(std::string_view name) const;
    PooledAudioSource* Take(std::string_view poolName);
    void ReturnAll();
    void ReturnFinished();

    static inline thread_local Platform::Ref<AudioManager> instance;

    Platform::Ref<Platform::AudioMixer> mixer;
    std::optional<std::vector<FixedQueue<PooledAudioSource*>>> inactiveSources;
    std::vector<FixedList<PooledAudioSource*>> activeSources;
    std::vector<AudioPool> allGroups;
    bool poolsDefined = false;
    Platform::Ref<const AudioManagerSettings> settings;
    std::vector<std::unique_ptr<PooledAudioSource>>
        players;  // every player made, for their lifetime
};

}  // namespace Pellmont::Audio
