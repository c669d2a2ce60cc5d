// A click sound for a button, played on the button's own audio source.
#pragma once

#include "framework/core/pm_behaviour.h"
#include "game/data/shared_audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"
#include "platform/scene/signal.h"

namespace Bagwright {

class UIButtonSFX : public Pellmont::PMBehaviour {
public:
    Platform::Ref<const Data::SharedAudioClip> onClicked;

    void Button_Clicked();

protected:
    void SafeInitialize() override;
    void AddEventListeners() override;

private:
    // Each subscription leaves with this component.
    std::vector<Platform::Connection> listening;
    Platform::Ref<Platform::AudioSource> source;
    Platform::Ref<Platform::Button> button;
};

}  // namespace Bagwright
