// The portrait button of the game screens: the active player's primary squire; pressing it
// opens that player's squire panel.
#pragma once

#include "game/screens/screen_interfaces.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/image.h"

namespace Bagwright {

class UISquireInfoButton : public Platform::Component, public IUpdatableScreen {
public:
    Platform::Ref<Platform::Image> squireImage;

    /// Shows the active player's primary squire; no portrait when there is none yet.
    void UpdateUI() override;
};

}  // namespace Bagwright
