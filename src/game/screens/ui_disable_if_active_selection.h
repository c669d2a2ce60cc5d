// Keeps a control out of reach while a card is selected for placement.
#pragma once

#include "framework/core/pm_behaviour.h"
#include "platform/scene/ref.h"
#include "platform/ui/control.h"

namespace Bagwright {

class UIDisableIfActiveSelection : public Pellmont::PMBehaviour {
protected:
    void SafeInitialize() override;
    void OnFrame() override;

private:
    Platform::Ref<Platform::Control> selectable;
};

}  // namespace Bagwright
