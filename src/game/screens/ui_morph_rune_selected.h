// Marks an in-play morph rune whose choice has been offered: it is no longer sent to the rune
// screen, and scores as a rune unless it was turned into an item.
#pragma once

#include "platform/scene/component.h"

namespace Bagwright {

class UIMorphRuneSelected : public Platform::Component {};

}  // namespace Bagwright
