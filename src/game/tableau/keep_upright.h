// KeepUpright: holds its object upright on screen whatever its parents' turn: a marker that
// must be read, not turned with the card it lies on.
#pragma once

#include "platform/scene/component.h"

namespace Bagwright {

class KeepUpright : public Platform::Component {
protected:
    void OnAfterFrame() override;
};

}  // namespace Bagwright
