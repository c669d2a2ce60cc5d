// The settings panel: the sound and music switches, and during a game the way back to the
// title. While all sound is muted the music switch shows off and greyed; its own setting is
// kept meanwhile and shows again when the sound comes back.
#pragma once

#include "framework/core/pm_behaviour.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/ui/canvas.h"
#include "platform/ui/toggle.h"
#include "platform/scene/signal.h"

namespace Bagwright {

class UISettings : public Pellmont::PMBehaviour {
public:
    Platform::Ref<Platform::Toggle> sound;
    Platform::Ref<Platform::Toggle> music;
    /// Shown only while a game is in play.
    Platform::Ref<Platform::GameObject> backToTitle;

    /// Shows the stored switches without announcing them as changes.
    void Show();
    void Hide();
    /// Leaves the game for the title; the game stays saved for Continue.
    void BackToTitle();

protected:
    void SafeInitialize() override;
    void AddEventListeners() override;

private:
    // Each subscription leaves with this component.
    std::vector<Platform::Connection> listening;
    void SoundChanged(bool on);
    void MusicChanged(bool on);
    void ShowMusic();

    Platform::Ref<Platform::Canvas> canvas;
};

}  // namespace Bagwright
