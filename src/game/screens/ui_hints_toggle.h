// The switch of the placement hints: shows the stored preference and stores every change.
#pragma once

#include "framework/core/pm_behaviour.h"
#include "platform/scene/signal.h"

namespace Bagwright {

class UIHintsToggle : public Pellmont::PMBehaviour {
protected:
    void SafeInitialize() override;
    void AddEventListeners() override;

private:
    // Each subscription leaves with this component.
    std::vector<Platform::Connection> listening;
    void Changed(bool on);
};

}  // namespace Bagwright
