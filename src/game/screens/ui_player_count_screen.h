// The player count: one to four players on one device.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/canvas.h"

namespace Bagwright {

class UIPlayerCountScreen : public Platform::Component {
public:
    Platform::Ref<Platform::Canvas> NextScreen;

    /// An ordinary game of `count` players, then the deck choice.
    void SetPlayerCount(int count);
};

}  // namespace Bagwright
