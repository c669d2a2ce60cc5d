// "Player n" for the player whose turn it is.
#pragma once

#include "framework/core/pm_behaviour.h"
#include "game/screens/screen_interfaces.h"
#include "platform/scene/ref.h"
#include "platform/ui/text_label.h"

namespace Bagwright {

class UIActivePlayerNumber : public Pellmont::PMBehaviour, public IUpdatableScreen {
public:
    void UpdateUI() override;

protected:
    void SafeInitialize() override;

private:
    Platform::Ref<Platform::TextLabel> text;
};

}  // namespace Bagwright
