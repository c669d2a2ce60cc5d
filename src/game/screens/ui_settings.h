// The settings panel: the sound and music switches. The music switch is greyed out while all
// sound is muted, and keeps its own setting meanwhile.
#pragma once

#include "framework/core/pm_behaviour.h"
#include "platform/scene/ref.h"
#include "platform/ui/canvas.h"
#include "platform/ui/toggle.h"

namespace Bagwright {

class UISettings : public Pellmont::PMBehaviour {
public:
    Platform::Ref<Platform::Toggle> sound;
    Platform::Ref<Platform::Toggle> music;

    /// Shows the stored switches without announcing them as changes.
    void Show();
    void Hide();

protected:
    void SafeInitialize() override;
    void AddEventListeners() override;
    void RemoveEventListeners() override;

private:
    void SoundChanged(bool on);
    void MusicChanged(bool on);

    Platform::Ref<Platform::Canvas> canvas;
};

}  // namespace Bagwright
