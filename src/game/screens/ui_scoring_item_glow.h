// Marks an in-play item that already carries its scoring glow, so a second showing of the
// scoring screen does not stack another halo on it.
#pragma once

#include "platform/scene/component.h"

namespace Bagwright {

class UIScoringItemGlow : public Platform::Component {};

}  // namespace Bagwright
