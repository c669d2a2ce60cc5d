/*
 * Carries one audio source through a loan from its pool: Init configures and wakes it, Play starts
 * it, IsStopped tells when it is done, and OnReturned runs the callbacks and resets it. Init must
 * come before Play, because ResetValues leaves the source without a clip and its object inactive.
 */
#include "framework/audio/pooled_audio_source.h"

#include "platform/scene/scene.h"

namespace Pellmont::Audio {

std::unique_ptr<PooledAudioSource> PooledAudioSource::CreateInstance(const AudioPool& pool,
                                                                     Platform::GameObject& parent) {
    Platform::GameObject& object =
        parent.GetScene().CreateObject("[" + pool.Name + "] PooledAudioSource", &parent);
    auto player =
        std::make_unique<PooledAudioSource>(object.AddComponent<Platform::AudioSource>(), pool);
    player->ResetValues();
    return player;
}

void PooledAudioSource::Init(PooledAudioResourceBase& resource, float volume, float pitch,
                             bool loop, Callback onReturned) {
    Platform::AudioSource* s = source.Get();
    if (!s) return;
    s->SetClip(resource.Clip());
    // The factors multiply: a resource volume of 0.5 played at 0.5 gives 0.25.
    s->SetVolume(resource.Volume() * volume);
    s->SetPitch(resource.Pitch() * pitch);
    s->SetLoop(resource.Loop() || loop);
    s->SetOutputGroup(resource.MixerGroup());
    if (onReturned) onReturnedToPool.push_back(std::move(onReturned));
    s->GetGameObject().SetActive(true);
}

void PooledAudioSource::Play(float delay) {
    if (Platform::AudioSource* s = source.Get()) {
        if (delay == 0) {
            s->Play();
        } else {
            s->PlayDelayed(delay);
        }
    }
    paused = false;
}

void PooledAudioSource::Pause() {
    if (Platform::AudioSource* s = source.Get()) s->Pause();
    paused = true;
}

void PooledAudioSource::Stop() {
    if (Platform::AudioSource* s = source.Get()) s->Stop();
    paused = false;
}

bool PooledAudioSource::IsStopped() const {
    const Platform::AudioSource* s = source.Get();
    // A paused source is not playing either, so the flag keeps its player from being taken back. A
    // lost source counts as stopped unless paused.
    return !paused && (!s || !s->IsPlaying());
}

void PooledAudioSource::OnReturned() {
    // A callback may play again, so run a copy and drop only what was there before.
    std::vector<Callback> callbacks;
    callbacks.swap(onReturnedToPool);
    for (Callback& callback : callbacks) callback();
    ResetValues();
}

void PooledAudioSource::ResetValues() {
    paused = false;
    onReturnedToPool.clear();
    Platform::AudioSource* s = source.Get();
    if (!s) return;
    if (s->IsPlaying() || s->IsPaused()) s->Stop();
    s->SetClip(nullptr);
    // Keeps the source from starting by itself when Init activates the object, before Play applies
    // the delay.
    s->SetPlayOnEnable(false);
    s->GetGameObject().SetActive(false);
}

}  // namespace Pellmont::Audio
