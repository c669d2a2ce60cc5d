/*
 * Drives the sound and music switches from AudioManager's mute flags and writes changes back
 * inverted, since a switch that is on means not muted. A change of the sound switch also redraws
 * the music switch, which depends on both flags. Leaving for the title saves first and then
 * reloads the scene.
 */
#include "game/screens/ui_settings.h"

#include "game/audio/audio_manager.h"
#include "game/flow/game_manager.h"
#include "game/save/game_saver.h"
#include "game/screens/ui_screens_manager.h"
#include "platform/scene/scene.h"

namespace Bagwright {

void UISettings::SafeInitialize() {
    canvas = GetComponent<Platform::Canvas>();
    PMBehaviour::SafeInitialize();
}

void UISettings::AddEventListeners() {
    if (sound) listening.push_back(sound->Changed().Connect(*this, &UISettings::SoundChanged));
    if (music) listening.push_back(music->Changed().Connect(*this, &UISettings::MusicChanged));
}

void UISettings::SoundChanged(bool on) {
    if (AudioManager* audio = AudioManager::Instance()) audio->SetSoundMuted(!on);
    ShowMusic();
}

void UISettings::ShowMusic() {
    if (!music) return;
    const AudioManager* audio = AudioManager::Instance();
    const bool soundOn = !(audio && audio->SoundMuted());
    // With sound muted and music not, this gives false && true: the switch shows off while
    // MusicMuted stays false. Setting it silently keeps MusicChanged from overwriting that flag.
    music->SetOnSilently(soundOn && !(audio && audio->MusicMuted()));
    music->SetInteractable(soundOn);
}

void UISettings::MusicChanged(bool on) {
    if (AudioManager* audio = AudioManager::Instance()) audio->SetMusicMuted(!on);
}

void UISettings::Show() {
    if (canvas) canvas->SetEnabled(true);
    const AudioManager* audio = AudioManager::Instance();
    if (sound) sound->SetOnSilently(!(audio && audio->SoundMuted()));
    ShowMusic();
    if (Platform::GameObject* title = backToTitle.Get()) {
        const GameManager* game = GameManager::Instance();
        // Without a GameManager the button is hidden too, as in the three states before play.
        title->SetActive(game && game->State() != GameState::Startup && game->State() != GameState::Init &&
                         game->State() != GameState::Setup);
    }
}

void UISettings::BackToTitle() {
    // Whatever the last step left to write is on the disk before the scene goes.
    if (GameSaver* saver = GetScene().FindObjectOfType<GameSaver>()) {
        if (saver->Pending()) saver->SaveIfSettled();
        saver->Flush();
    }
    if (UIScreensManager* screens = UIScreensManager::Instance()) {
        screens->ReloadScene();
    } else {
        GetScene().Reload();
    }
}

void UISettings::Hide() {
    if (canvas) canvas->SetEnabled(false);
}

}  // namespace Bagwright
