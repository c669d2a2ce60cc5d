// The game's music player and its two mute switches. One source plays one track at a time and
// follows the game: menu music in setup, gameplay music from squire selection (another track
// when the expansion is in play), and at game over the chime first when the game was won.
// The mutes are preferences, applied to the mixer's "master_volume" and "music_volume".
#pragma once

#include <string_view>

#include "framework/core/singleton.h"
#include "game/data/game_state_changed_event.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_source.h"
#include "platform/loop/routine.h"
#include "platform/scene/ref.h"

namespace Bagwright {

class AudioManager : public Pellmont::SingletonMB<AudioManager> {
public:
    Platform::Ref<Platform::AudioSource> audioSource;
    Platform::Ref<Platform::AudioClip> menuMusic;
    Platform::Ref<Platform::AudioClip> gameplayMusic;
    Platform::Ref<Platform::AudioClip> gameplayMusicGlimmerfall;
    Platform::Ref<Platform::AudioClip> gameoverMusic;
    Platform::Ref<Platform::AudioClip> victoryChime;
    Platform::Ref<Platform::AudioMixer> mixer;
    /// The levels (dB) the parameters return to when unmuted; refreshed from the mixer when a
    /// mute is applied to an unmuted parameter.
    float defaultMasterVolume = 0;
    float defaultMusicVolume = 0;

    /// The stored switches: the one truth the mixer follows.
    bool SoundMuted() const;
    bool MusicMuted() const;
    void SetSoundMuted(bool muted);
    void SetMusicMuted(bool muted);
    void ToggleSound() { SetSoundMuted(!SoundMuted()); }
    void ToggleMusic() { SetMusicMuted(!MusicMuted()); }

    /// Waits out the clip on the source (paused or not), then plays `toPlay` looping.
    Platform::Routine PlayAfterCurrentTrack(Platform::Ref<Platform::AudioClip> toPlay,
                                            bool stopLooping);

protected:
    void SetInstance() override { SingletonMB::SetInstance(false, false); }
    void SafeInitialize() override;
    void AddEventListeners() override;
    void OnFirstFrame() override;

private:
    void GameStateChanged(const GameStateChangedEvent& e);
    void PlayTrack(Platform::AudioClip* clip);
    void ApplyMute(std::string_view parameter, float& remembered, bool muted);
    bool IsMuted(std::string_view parameter) const;
    void StopWaiting();

    Platform::RoutineHandle afterTrack;
};

}  // namespace Bagwright
