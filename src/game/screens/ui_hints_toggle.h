// The switch of the placement hints: shows the stored preference and stores every change.
#pragma once

#include "framework/core/pm_behaviour.h"

namespace Bagwright {

class UIHintsToggle : public Pellmont::PMBehaviour {
protected:
    void SafeInitialize() override;
    void AddEventListeners() override;
    void RemoveEventListeners() override;

private:
    void Changed(bool on);
};

}  // namespace Bagwright
