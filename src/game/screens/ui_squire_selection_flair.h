// The decoration behind the centred portrait: it grows in when a squire is chosen and
// shrinks away when the carousel moves on, turning slowly while it shows.
#pragma once

#include "game/screens/screen_interfaces.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Bagwright {

class UISquireSelectionFlair : public Platform::Component, public IUpdatableScreen, public IDisableableScreen {
public:
    /// The decoration's own motion, on only while it shows; none is allowed.
    Platform::Ref<Platform::Component> animator;
    float appearSpeed = 3;
    /// Degrees a second the decoration turns while it shows.
    float turnSpeed = 12;

    void SetActive(bool show);
    void UpdateUI() override { active = true; }
    void DisableScreen() override;
    bool Showing() const { return showing; }

protected:
    void OnFirstFrame() override { SetActive(false); }
    void OnFrame() override;

private:
    bool active = false;
    bool showing = false;
    float angle = 0;
};

}  // namespace Bagwright
