// A switch of a stored setting (the placement hints, Reduce motion): shows the setting as it
// stands when built and hands every change to it.
#pragma once

#include <vector>

#include "framework/core/pm_behaviour.h"
#include "platform/scene/signal.h"

namespace Bagwright {

class UISettingToggle : public Pellmont::PMBehaviour {
public:
    /// The setting this switch shows and changes; shown at once, without announcing a change.
    void Bind(bool (*read)(), void (*write)(bool on));

protected:
    void SafeInitialize() override;
    void AddEventListeners() override;

private:
    void Show();
    void Changed(bool on);

    bool (*Read)() = nullptr;
    void (*Write)(bool on) = nullptr;
    // Each subscription leaves with this component.
    std::vector<Platform::Connection> listening;
};

}  // namespace Bagwright
