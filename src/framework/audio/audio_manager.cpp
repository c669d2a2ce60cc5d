/*
 * Lends players out of fixed-size pools and takes them back once their sound ends. Initialize
 * fills the pools; Play and PlayOneShot move a player from its pool's idle queue to its active
 * list, configure it and start it; OnFrame moves stopped ones back. A pool has the same index in
 * allGroups, inactiveSources and activeSources, so the three must stay aligned. The queues and
 * lists hold bare pointers to players owned by the players vector.
 */
#include "framework/audio/audio_manager.h"

#include "platform/loop/application.h"
#include "platform/scene/scene.h"

namespace Pellmont::Audio {

AudioManager* AudioManager::Instance() {
    if (AudioManager* current = instance.Get()) return current;
    Platform::Scene* scene = Platform::Scene::Active();
    if (!scene || scene->IsTearingDown()) return nullptr;
    return &scene->CreateObject("AudioManager").AddComponent<AudioManager>();
}

void AudioManager::OnCreate() {
    AudioManager* current = instance.Get();
    if (current && current != this) {
        // Only the duplicate goes: whatever else lives on this object stays.
        Platform::Destroy(*this);
        return;
    }
    instance = this;
    GetScene().KeepAcrossLoads(GetGameObject());
}

void AudioManager::OnDestroy() {
    // The check keeps a duplicate that goes away from clearing the pointer to the registered
    // manager.
    if (instance.Get() == this) instance.Reset();
}

void AudioManager::Initialize(const AudioManagerSettings& settingsAsset) {
    // The same asset again changes nothing. A different one first brings back the players still
    // out, running their callbacks, before the mixer is replaced.
    if (IsInitialized()) {
        if (settings.Get() == &settingsAsset) return;
        ReturnAll();
    }
    settings = &settingsAsset;
    mixer = settingsAsset.Mixer;
    if (!poolsDefined) {
        allGroups = settingsAsset.Pools;
        poolsDefined = true;
    }
    if (!inactiveSources) inactiveSources.emplace();
    auto& idle = *inactiveSources;
    for (size_t i = 0; i < allGroups.size(); ++i) {
        const AudioPool& pool = allGroups[i];
        const int size = static_cast<int>(pool.Size);
        if (i >= idle.size()) {
            idle.emplace_back(size);
            activeSources.emplace_back(size);
        } else if (idle[i].Capacity() != size) {
            idle[i] = FixedQueue<PooledAudioSource*>(size, std::move(idle[i]));
            activeSources[i] = FixedList<PooledAudioSource*>(size, std::move(activeSources[i]));
        }
        // Counts players that are out as well as idle ones, so a repeated call makes only the
        // shortfall: a new pool of size 4 gets four, one with 3 idle and 1 active gets none.
        while (idle[i].Count() + activeSources[i].Count() < size) {
            players.push_back(PooledAudioSource::CreateInstance(pool, GetGameObject()));
            idle[i].Enqueue(players.back().get());
        }
    }
}

void AudioManager::Preload(const AudioPreloadList* preloadList) {
    if (!preloadList) return;
    for (const auto& ref : preloadList->Resources) {
        if (PooledAudioResourceBase* resource = ref.Get()) resource->Preload();
    }
}

int AudioManager::FindPool(std::string_view name) const {
    for (size_t i = 0; i < allGroups.size(); ++i) {
        if (allGroups[i].Name == name) return static_cast<int>(i);
    }
    return -1;
}

PooledAudioSource* AudioManager::Take(std::string_view poolName) {
    if (poolName.empty() || !IsInitialized()) return nullptr;
    const int pool = FindPool(poolName);
    // An exhausted pool neither grows nor cuts off a playing sound; the new sound is simply not
    // played.
    if (pool < 0 || (*inactiveSources)[pool].Count() == 0) return nullptr;
    PooledAudioSource* player = (*inactiveSources)[pool].Dequeue();
    activeSources[pool].Add(player);
    return player;
}

PooledAudioSource* AudioManager::Play(PooledAudioResourceBase& resource, float volume, float pitch,
                                      bool loop, float delay,
                                      PooledAudioSource::Callback onReturnedToPool) {
    PooledAudioSource* player = Take(resource.Pool());
    if (!player) return nullptr;
    player->Init(resource, volume, pitch, loop, std::move(onReturnedToPool));
    player->Play(delay);
    return player;
}

void AudioManager::PlayOneShot(PooledAudioResourceBase& resource, float volume, float pitch,
                               float delay) {
    PooledAudioSource* player = Take(resource.Pool());
    if (!player) return;
    player->Init(resource, volume, pitch, false);
    // Init loops when the resource asks for it, even though false was passed, so the flag has to
    // be cleared after Init and before Play.
    if (Platform::AudioSource* source = player->Source()) source->SetLoop(false);
    player->Play(delay);
}

int AudioManager::IdleCount(std::string_view pool) const {
    const int i = FindPool(pool);
    return i < 0 || !IsInitialized() ? -1 : (*inactiveSources)[i].Count();
}

int AudioManager::ActiveCount(std::string_view pool) const {
    const int i = FindPool(pool);
    return i < 0 || !IsInitialized() ? -1 : activeSources[i].Count();
}

void AudioManager::OnFrame() {
    // Players that finish while the application lacks focus stay counted as active until a frame
    // with focus.
    if (Platform::Application::HasFocus()) ReturnFinished();
}

void AudioManager::ReturnFinished() {
    if (!IsInitialized()) return;
    for (size_t p = 0; p < activeSources.size(); ++p) {
        FixedList<PooledAudioSource*>& active = activeSources[p];
        // The index moves on only past a player that stays; after a removal the same slot is
        // checked again, as another player may now fill it.
        for (int i = 0; i < active.Count();) {
            PooledAudioSource* player = active[i];
            if (!player->IsStopped()) {
                ++i;
                continue;
            }
            // The callbacks run before the player is queued as idle, so one that plays from the
            // same pool gets a different player, or none if the pool holds just this one.
            player->OnReturned();
            active.Remove(player);
            (*inactiveSources)[p].Enqueue(player);
        }
    }
}

// Takes back playing and paused players too, unlike ReturnFinished; OnReturned stops them.
void AudioManager::ReturnAll() {
    for (size_t p = 0; p < activeSources.size(); ++p) {
        FixedList<PooledAudioSource*>& active = activeSources[p];
        while (active.Count() > 0) {
            PooledAudioSource* player = active.RemoveAt(0);
            player->OnReturned();
            (*inactiveSources)[p].Enqueue(player);
        }
    }
}

}  // namespace Pellmont::Audio
