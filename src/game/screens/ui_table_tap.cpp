/*
 * Invokes OnTap on release when the touch's DeltaPos is no longer than maxTravel, limit included.
 */
#include "game/screens/ui_table_tap.h"

#include <glm/geometric.hpp>

namespace Bagwright {

void UITableTap::OnTouchUp(Pellmont::Touch touch) {
    InputBehaviour::OnTouchUp(touch);
    if (glm::length(glm::vec2(touch.Screen.DeltaPos())) <= maxTravel) OnTap.Invoke();
}

}  // namespace Bagwright
