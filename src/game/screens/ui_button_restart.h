// UIButtonRestart: a button that starts afresh by loading the scene again.
#pragma once

#include <cstdint>

#include "framework/core/pm_behaviour.h"
#include "platform/scene/signal.h"

namespace Bagwright {

class UIButtonRestart : public Pellmont::PMBehaviour {
public:
    enum class RestartMode : int32_t { ReloadScene = 0 };

    RestartMode Mode = RestartMode::ReloadScene;

    void Button_Clicked();

protected:
    void SafeInitialize() override;

private:
    Platform::Connection clicked;
};

}  // namespace Bagwright
