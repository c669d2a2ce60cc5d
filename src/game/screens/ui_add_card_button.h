// A development button: draws the deck's top card straight onto the tableau, selected for
// placement.
#pragma once

#include "framework/core/pm_behaviour.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"
#include "platform/scene/signal.h"

namespace Bagwright {

class UIAddCardButton : public Pellmont::PMBehaviour {
public:
    void Button_Clicked();

protected:
    void SafeInitialize() override;
    void AddEventListeners() override;

private:
    // Each subscription leaves with this component.
    std::vector<Platform::Connection> listening;
    Platform::Ref<Platform::Button> button;
};

}  // namespace Bagwright
