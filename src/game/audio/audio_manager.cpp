/*
 * Turns game state changes into tracks on one audio source, and two stored mute preferences into
 * levels on the mixer. Starting a track replaces the clip and loops it, while a win at game over
 * plays the chime first and leaves a routine to start the next music when it ends. The handle of
 * that routine is shared state: state changes that pick new music stop it first, or it would later
 * replace their choice.
 */
#include "game/audio/audio_manager.h"

#include <cmath>

#include "framework/core/event_dispatcher.h"
#include "framework/core/player_pref.h"
#include "game/audio/game_result.h"
#include "game/data/constants.h"
#include "game/flow/board_wizard.h"

namespace Bagwright {
namespace {

using Pellmont::Events::EventDelegate;
using Pellmont::Events::EventDispatcher;
namespace A = Constants::Audio;

/// A silent or missing level would leave an unmuted parameter silent for good.
float Audible(float dB) {
    if (std::isnan(dB) || dB <= A::MutedVolume + 1e-3f) return 0;
    return dB;
}

}  // namespace

// The remembered levels are cleaned before anything can restore them: a NaN or muted-level default
// becomes 0 dB.
void AudioManager::SafeInitialize() {
    LogErrorIfUnset(mixer.Get(), "Mixer");
    defaultMasterVolume = Audible(defaultMasterVolume);
    defaultMusicVolume = Audible(defaultMusicVolume);
    SingletonMB::SafeInitialize();
}

void AudioManager::AddEventListeners() {
    Hold(EventDispatcher::Subscribe(
        EventDelegate<GameStateChangedEvent>::Of<&AudioManager::GameStateChanged>(this)));
}

// Brings the mixer in line with the stored preferences, which until now have not been applied to
// it.
void AudioManager::OnFirstFrame() {
    ApplyMute(A::MainMixer::MasterVolume, defaultMasterVolume, SoundMuted());
    ApplyMute(A::MainMixer::MusicVolume, defaultMusicVolume, MusicMuted());
}

// ---- Mutes -----------------------------------------------------------------------------------

bool AudioManager::SoundMuted() const {
    return PlayerPrefHelper::GetValue(A::Prefs::MasterMuted);
}
bool AudioManager::MusicMuted() const {
    return PlayerPrefHelper::GetValue(A::Prefs::MusicMuted);
}

void AudioManager::SetSoundMuted(bool muted) {
    ApplyMute(A::MainMixer::MasterVolume, defaultMasterVolume, muted);
    PlayerPrefHelper::SetValue(A::Prefs::MasterMuted, muted);
}

void AudioManager::SetMusicMuted(bool muted) {
    ApplyMute(A::MainMixer::MusicVolume, defaultMusicVolume, muted);
    PlayerPrefHelper::SetValue(A::Prefs::MusicMuted, muted);
}

// Compares with a small relative tolerance, since the level read back is a float. A missing mixer
// or an unknown parameter counts as not muted.
bool AudioManager::IsMuted(std::string_view parameter) const {
    float dB = 0;
    const Platform::AudioMixer* m = mixer.Get();
    if (!m || !m->GetFloat(parameter, dB)) return false;
    return std::abs(dB - A::MutedVolume) <= 1e-5f * std::abs(A::MutedVolume);
}

void AudioManager::ApplyMute(std::string_view parameter, float& remembered, bool muted) {
    Platform::AudioMixer* m = mixer.Get();
    if (!m) return;
    float now = 0;
    // The level is remembered only while audible, so muting twice is harmless. At -6 dB, the first
    // mute stores -6, the second finds the parameter muted and keeps it, and unmuting writes -6
    // back.
    if (!IsMuted(parameter) && m->GetFloat(parameter, now)) remembered = now;
    m->SetFloat(parameter, muted ? A::MutedVolume : remembered);
}

// ---- Music -----------------------------------------------------------------------------------

void AudioManager::StopWaiting() {
    if (afterTrack) StopRoutine(afterTrack);
    afterTrack = {};
}

// With no clip the source is left as it is, so the earlier track plays on.
void AudioManager::PlayTrack(Platform::AudioClip* clip) {
    Platform::AudioSource* source = audioSource.Get();
    if (!source || !clip) return;
    source->SetClip(clip);
    source->SetLoop(true);
    source->Play();
}

void AudioManager::GameStateChanged(const GameStateChangedEvent& e) {
    Platform::AudioSource* source = audioSource.Get();
    if (!source) return;
    switch (e.State) {
        case GameState::Setup:
            StopWaiting();
            PlayTrack(menuMusic.Get());
            break;
        case GameState::SquireSelect: {
            const bool baseOnly =
                BoardWizard::Instance().SelectedDecks == BoardWizard::DeckSelection::Bagwright;
            // Any deck selection other than the base one alone gets the expansion's track.
            Platform::AudioClip* wanted =
                baseOnly ? gameplayMusic.Get() : gameplayMusicGlimmerfall.Get();
            // Entering squire selection again must not restart a track that is already playing.
            if (source->IsPlaying() && source->Clip() == wanted) break;
            StopWaiting();
            PlayTrack(wanted);
            break;
        }
        case GameState::GameOver:
            StopWaiting();
            if (GameWon() && victoryChime) {
                source->SetClip(victoryChime.Get());
                source->Play();
                // The source may still loop from the earlier track, so the routine is told to end
                // looping; otherwise the chime would repeat and the wait would never finish.
                afterTrack = StartRoutine(PlayAfterCurrentTrack(gameoverMusic, true));
            } else {
                PlayTrack(gameoverMusic.Get());
            }
            break;
        case GameState::Startup:
        case GameState::Init:
        case GameState::InventorySelect:
        case GameState::Story:
        case GameState::CardPlacement:
        case GameState::NextPlayer:
        case GameState::PlayerScoring:
        case GameState::DrawNextStory:
            break;
    }
}

Platform::Routine AudioManager::PlayAfterCurrentTrack(Platform::Ref<Platform::AudioClip> toPlay,
                                                      bool stopLooping) {
    Platform::Ref<Platform::AudioSource> source = audioSource;
    // The source is tested again after each frame, as it may be gone by then.
    if (stopLooping && source) source->SetLoop(false);
    // A source paused while the window is away is not finished: wait for the clip's end.
    while (source && (source->IsPlaying() || source->IsPaused())) co_await Platform::NextFrame{};
    // The wait is over, so the handle is dropped before the new track starts and StopWaiting has
    // nothing left to stop.
    afterTrack = {};
    if (!source || !toPlay) co_return;
    source->SetClip(toPlay.Get());
    source->SetLoop(true);
    source->Play();
}

}  // namespace Bagwright
