/*
 * Ties the two switches to the audio manager in both directions: Show copies the mute flags into
 * the switches, and the change listeners write later flips back. A switch that is on means not
 * muted, hence the negations.
 */
#include "game/screens/ui_settings.h"

#include "game/audio/audio_manager.h"

namespace Bagwright {

void UISettings::SafeInitialize() {
    canvas = GetComponent<Platform::Canvas>();
    PMBehaviour::SafeInitialize();
}

void UISettings::AddEventListeners() {
    if (sound) sound->Changed().Add(*this, &UISettings::SoundChanged);
    if (music) music->Changed().Add(*this, &UISettings::MusicChanged);
}

void UISettings::RemoveEventListeners() {
    if (sound) sound->Changed().Remove(*this, &UISettings::SoundChanged);
    if (music) music->Changed().Remove(*this, &UISettings::MusicChanged);
}

void UISettings::SoundChanged(bool on) {
    if (AudioManager* audio = AudioManager::Instance()) audio->SetSoundMuted(!on);
    // Only the music switch's interactability follows the sound switch; its on or off value is
    // left alone.
    if (music) music->SetInteractable(on);
}

void UISettings::MusicChanged(bool on) {
    if (AudioManager* audio = AudioManager::Instance()) audio->SetMusicMuted(!on);
}

void UISettings::Show() {
    if (canvas) canvas->SetEnabled(true);
    const AudioManager* audio = AudioManager::Instance();
    // Without an audio manager nothing counts as muted, so both switches show on.
    const bool soundMuted = audio && audio->SoundMuted();
    if (sound) sound->SetOnSilently(!soundMuted);
    if (music) {
        music->SetOnSilently(!(audio && audio->MusicMuted()));
        music->SetInteractable(!soundMuted);
    }
}

void UISettings::Hide() {
    if (canvas) canvas->SetEnabled(false);
}

}  // namespace Bagwright
