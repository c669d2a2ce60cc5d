// UIVersionNumber: shows the application's version through the text component on its object.
#pragma once

#include <string>

#include "framework/core/pm_behaviour.h"

namespace Pellmont::UI {

class UIVersionNumber : public PMBehaviour {
public:
    /// {0} receives the version text.
    std::string Format = "v{0}";

    void UpdateVersion();

protected:
    void SafeInitialize() override;
};

}  // namespace Pellmont::UI
