#include "game/screens/ui_button_sfx.h"

namespace Bagwright {

void UIButtonSFX::SafeInitialize() {
    button = GetComponent<Platform::Button>();
    source = GetComponent<Platform::AudioSource>();
    // The source has no place in space: every source of this platform plays flat.
    PMBehaviour::SafeInitialize();
}

void UIButtonSFX::AddEventListeners() {
    if (button) listening.push_back(button->Clicked().Connect(*this, &UIButtonSFX::Button_Clicked));
}

void UIButtonSFX::Button_Clicked() {
    Platform::AudioSource* s = source.Get();
    const Data::SharedAudioClip* clip = onClicked.Get();
    if (!s || !clip || !clip->Audio() || !s->IsActiveAndEnabled()) return;
    // Played as the source's own clip, not over it, so each click is one clean start.
    s->SetClip(clip->Audio());
    s->Play();
}

}  // namespace Bagwright
