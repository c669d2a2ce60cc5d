/*
 * Plays one main clip and a list of one-shots by keeping a clock for each voice and bringing the
 * audio device into line with it. Setters and playback calls change the clocks or levels, then
 * Refresh or Sync starts, updates or stops the device voices to match. While something is playing,
 * the after-frame hook repeats this, which is how delays run out, mixer changes are heard and
 * ended voices are cleared away. Voices are ended through Silence, so that the device is told
 * before the voice's id is forgotten.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/log/log.h"
#include "platform/loop/time.h"

namespace Platform {
namespace {

// Sound keeps real time: slowing or pausing the game through the time scale must not
// stretch the music.
float Now() { return Time::UnscaledSinceStart(); }

}  // namespace

AudioSource::~AudioSource() { SilenceAll(); }

// ---- Settings ----------------------------------------------------------------------------

void AudioSource::SetClip(AudioClip* value) {
    // Setting the same clip again must not interrupt it.
    if (value == clip.Get()) return;
    Silence(main);
    clip = value;
}

void AudioSource::SetVolume(float value) {
    // std::clamp would let a NaN through, since every comparison with it is false, and it would
    // then reach the device as the gain.
    if (std::isnan(value)) {
        Log::Warning("Audio source on '" + GetGameObject().GetName() + "': volume is not a number, expected 0 to 1",
                     &GetGameObject());
        return;
    }
    volume = std::clamp(value, 0.0f, 1.0f);
    Refresh();
}

void AudioSource::SetPitch(float value) {
    if (std::isnan(value)) {
        Log::Warning("Audio source on '" + GetGameObject().GetName() + "': pitch is not a number, expected 0 to " +
                         std::to_string(int(MaxPitch)),
                     &GetGameObject());
        return;
    }
    pitch = std::clamp(value, 0.0f, MaxPitch);
    // One reading of the time serves all voices, so they change speed at the same instant.
    const float now = Now();
    main.clock.SetPitch(now, pitch);
    for (Voice& v : oneShots) v.clock.SetPitch(now, pitch);
    Refresh();
}

void AudioSource::SetLoop(bool value) {
    loop = value;
    // One-shots are left out: they are started without looping and stay so.
    main.clock.SetLoop(Now(), loop);
    Refresh();
}

void AudioSource::SetMute(bool value) {
    // Muting only brings the gain to 0. The clocks run on, so a sound unmuted later is heard from
    // where it would have got to.
    mute = value;
    Refresh();
}

void AudioSource::SetOutputGroup(AudioMixerGroup* group) {
    outputGroup = group;
    Refresh();
}

float AudioSource::EffectiveGain() const {
    if (mute) return 0;
    const AudioMixerGroup* group = outputGroup.Get();
    // Volume 0.5 in a group with gain 0.5 gives 0.25; Sync then multiplies by the voice's own
    // scale, so a one-shot scaled by 2 plays at 0.5.
    return volume * (group ? group->Gain() : 1.0f);
}

// ---- Playback ----------------------------------------------------------------------------

bool AudioSource::CanPlay(const char* what) const {
    if (IsActiveAndEnabled()) return true;
    Log::Warning("Audio source on '" + GetGameObject().GetName() + "' cannot " + what +
                     ": it is disabled or its object is inactive",
                 &GetGameObject());
    return false;
}

void AudioSource::Play() { PlayDelayed(0); }

void AudioSource::PlayDelayed(float seconds) {
    if (!CanPlay("play")) return;
    AudioClip* c = clip.Get();
    if (!c) {
        Log::Warning("Audio source on '" + GetGameObject().GetName() + "' has no clip to play", &GetGameObject());
        return;
    }
    // Comes before the load, so a clip that fails to load leaves the source silent instead of
    // playing the old sound on. It also stops the clock, so it must precede Start.
    Silence(main);
    // The clip's length is 0 until it has loaded, and the clock below needs it.
    if (!c->LoadAudioData()) return;
    const float now = Now();
    main.clip = c;
    main.volumeScale = 1;
    main.clock.Start(now, c->Length(), pitch, loop, std::isnan(seconds) ? 0.0f : seconds);
    // Starts the device voice now if there is no delay; otherwise it does nothing yet, and a later
    // after-frame Refresh starts it.
    Sync(main, EffectiveGain(), now);
    AskForHook(AfterFrameHook, true);
}

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
    if (!CanPlay("play a one-shot")) return;
    if (!oneShot) {
        Log::Warning("Audio source on '" + GetGameObject().GetName() + "': no clip given for a one-shot",
                     &GetGameObject());
        return;
    }
    // Loaded before room is made, so a clip that fails costs no sounding one-shot its place.
    if (!oneShot->LoadAudioData()) return;
    if (oneShots.size() >= MaxOneShots) {
        // New voices go to the back, so the front is the oldest. It is silenced before it is
        // erased, because erasing alone would lose the id and leave the device playing it.
        Silence(oneShots.front());
        oneShots.erase(oneShots.begin());
    }
    const float now = Now();
    Voice& voice = oneShots.emplace_back();
    voice.clip = oneShot;
    // There is no upper limit; a negative scale becomes 0.
    voice.volumeScale = std::isnan(volumeScale) ? 1.0f : std::max(0.0f, volumeScale);
    voice.clock.Start(now, oneShot->Length(), pitch, false);
    Sync(voice, EffectiveGain(), now);
    AskForHook(AfterFrameHook, true);
}

void AudioSource::Pause() {
    const float now = Now();
    main.clock.Pause(now);
    for (Voice& v : oneShots) v.clock.Pause(now);
    Refresh();
}

void AudioSource::UnPause() {
    const float now = Now();
    main.clock.Resume(now);
    for (Voice& v : oneShots) v.clock.Resume(now);
    Refresh();
}

void AudioSource::Stop() { SilenceAll(); }

bool AudioSource::IsPlaying() const {
    const float now = Now();
    auto running = [now](const Voice& v) { return v.clip && v.clock.IsRunning(now); };
    return running(main) || std::any_of(oneShots.begin(), oneShots.end(), running);
}

bool AudioSource::IsPaused() const {
    const float now = Now();
    auto paused = [now](const Voice& v) { return v.clip && v.clock.IsActive(now) && v.clock.IsPaused(); };
    return paused(main) || std::any_of(oneShots.begin(), oneShots.end(), paused);
}

float AudioSource::Time() const { return main.clip ? main.clock.Position(Now()) : 0.0f; }

// ---- Keeping the device in line ----------------------------------------------------------

void AudioSource::OnEnable() {
    if (playOnEnable && clip) Play();
}

void AudioSource::OnDisable() { SilenceAll(); }

void AudioSource::OnDestroy() { SilenceAll(); }

void AudioSource::OnAfterFrame() { Refresh(); }

void AudioSource::Refresh() {
    const float now = Now();
    const float gain = EffectiveGain();
    Sync(main, gain, now);
    for (Voice& v : oneShots) Sync(v, gain, now);
    // Must follow the Sync calls: they stop the device voices of one-shots that have ended, whose
    // ids are lost here.
    std::erase_if(oneShots, [now](const Voice& v) { return !v.clock.IsActive(now); });
    // A silent source has nothing to follow from frame to frame until it plays again.
    AskForHook(AfterFrameHook, main.clip.Get() || !oneShots.empty());
}

void AudioSource::Sync(Voice& voice, float gain, float now) {
    AudioClip* c = voice.clip.Get();
    // Covers both a clip that ran to its end and one destroyed while it was playing.
    if (!c || !voice.clock.IsActive(now)) {
        Silence(voice);
        return;
    }
    if (!voice.clock.IsSounding(now)) return;  // still waiting out its delay
    const VoiceState state{gain * voice.volumeScale, voice.clock.Pitch(), voice.clock.Loop(),
                           voice.clock.IsPaused()};
    AudioDevice& device = AudioDevice::Current();
    if (!voice.deviceVoice) {
        // Loads again only when another device has been installed since the clip loaded.
        if (!c->LoadAudioData()) {
            Silence(voice);
            return;
        }
        // Passes the clock's position, not 0, because a delay can run out between two frames and
        // the voice then joins where the clock already is.
        voice.deviceVoice = device.StartVoice(*c, state, voice.clock.Position(now));
    } else {
        // Every frame, not only on change: a device may need to catch up with a clip
        // that was told to loop after its last pass had begun.
        device.UpdateVoice(voice.deviceVoice, state);
    }
}

// Safe to repeat: once the id is 0 the device is not called again. An id from a replaced device is
// ignored by the new one, as ids do not repeat. Only the voice's reference to the clip is dropped;
// the source keeps its own, so Play can start it again.
void AudioSource::Silence(Voice& voice) {
    if (voice.deviceVoice) AudioDevice::Current().StopVoice(voice.deviceVoice);
    voice.deviceVoice = 0;
    voice.clock.Stop();
    voice.clip.Reset();
}

void AudioSource::SilenceAll() {
    Silence(main);
    for (Voice& v : oneShots) Silence(v);
    oneShots.clear();
}

}  // namespace Platform

