// A choice the player has not earned yet: it cannot be chosen, but a tap on it says what earns
// it. A clear catcher over the choice takes the tap while the choice is not interactable.
#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/scene/signal.h"
#include "platform/ui/button.h"

namespace Bagwright {

class UILockedChoice : public Platform::Component {
public:
    /// The help text shown on a tap while locked.
    std::string message;
    /// The choice itself, whose interactable flag says whether it is locked.
    Platform::Ref<Platform::Button> choice;
    /// Over the choice, shown only while it is locked.
    Platform::Ref<Platform::Button> catcher;

    /// Puts a catcher over `choice`, saying `message` when tapped while the choice is locked.
    static UILockedChoice& AddTo(Platform::Button& choice, std::string message);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void Tapped();
    void Follow();

    Platform::Connection tapped;
};

}  // namespace Bagwright
