/*
 * Fades the whole button together, collecting its graphics afresh at each state change so that
 * children added since the last one take the tint too; an instant change uses zero duration.
 */
#include "game/screens/children_target_graphic_button.h"

#include <vector>

#include "platform/scene/game_object.h"
#include "platform/ui/graphic.h"

namespace Bagwright {

void ChildrenTargetGraphicButton::ApplyStateTint(Platform::ControlState newState, bool instant) {
    const Platform::Color colour = Tints().For(newState);
    std::vector<Platform::Graphic*> graphics;
    GetGameObject().GetComponentsInChildren(graphics, true);
    for (Platform::Graphic* graphic : graphics)
        graphic->CrossFadeColor(colour, instant ? 0 : Tints().fadeDuration, true, true);
}

}  // namespace Bagwright
