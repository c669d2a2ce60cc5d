// The audio source component: plays a clip through a mixer group, at once or after a delay,
// with one-shots over it, on the frame clock's unscaled time.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/playback_clock.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Platform {

class AudioSource : public Component {
public:
    static constexpr float MaxPitch = 3;
    /// One-shots sounding at once; a further one takes the place of the oldest.
    static constexpr size_t MaxOneShots = 32;

    // A sound plays on after the screen it was started from hides.
    AudioSource() { RunWhileHidden(); }
    ~AudioSource() override;

    AudioClip* Clip() const { return clip.Get(); }
    /// A different clip stops the clip playing now; one-shots go on.
    void SetClip(AudioClip* value);
    float Volume() const { return volume; }
    /// Clamped to [0, 1].
    void SetVolume(float value);
    float Pitch() const { return pitch; }
    /// Playback speed, for every voice of the source, clamped to [0, MaxPitch]; 0 holds
    /// playback still.
    void SetPitch(float value);
    bool Loop() const { return loop; }
    /// Applies to the playing clip at once: turned off, the clip ends at the end of its
    /// current pass.
    void SetLoop(bool value);
    bool Mute() const { return mute; }
    void SetMute(bool value);
    AudioMixerGroup* OutputGroup() const { return outputGroup.Get(); }
    /// Null, or a group that has gone with its mixer, plays at the source's own volume.
    void SetOutputGroup(AudioMixerGroup* group);
    bool PlayOnEnable() const { return playOnEnable; }
    /// Plays the clip whenever the source becomes active and enabled, the first time included.
    void SetPlayOnEnable(bool value) { playOnEnable = value; }

    /// Plays the clip from its start, restarting it if it plays already. Only an active and
    /// enabled source with a clip plays; otherwise a warning. A clip that fails to load
    /// plays nothing (its load reported the error).
    void Play();
    /// Plays the clip from its start after `seconds` of unscaled time; 0 or less plays at once.
    void PlayDelayed(float seconds);
    /// Plays `oneShot` once over whatever the source plays, without stopping it, at the
    /// source's pitch and volume times `volumeScale`. Stop and Pause reach it too.
    void PlayOneShot(AudioClip* oneShot, float volumeScale = 1);
    /// Holds every voice, and any delay still to run, where it is.
    void Pause();
    void UnPause();
    /// Silences the clip and every one-shot.
    void Stop();

    /// True from Play or PlayDelayed on, through the delay, until the clip ends or is
    /// stopped, and while a one-shot sounds; false while paused.
    bool IsPlaying() const;
    bool IsPaused() const;
    /// Seconds into the clip: wrapped when looping, 0 while waiting out a delay or stopped.
    float Time() const;
    /// Volume times the gains of the output group and the groups above it; 0 when muted.
    float EffectiveGain() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnAfterFrame() override;
    void OnDestroy() override;

private:
    struct Voice {
        PlaybackClock clock;
        Ref<AudioClip> clip;
        float volumeScale = 1;
        VoiceId deviceVoice = 0;
    };

    bool CanPlay(const char* what) const;
    /// Brings the device's voices in line with the clocks, the volume and the mixer.
    void Refresh();
    void Sync(Voice& voice, float gain, float now);
    static void Silence(Voice& voice);
    void SilenceAll();

    Ref<AudioClip> clip;
    Ref<AudioMixerGroup> outputGroup;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;
    Voice main;
    std::vector<Voice> oneShots;
};

}  // namespace Platform
