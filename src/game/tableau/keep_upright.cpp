#include "game/tableau/keep_upright.h"

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace Bagwright {

void KeepUpright::OnAfterFrame() {
    Platform::Transform& t = GetGameObject().GetTransform();
    // Written only when a turn moved it, so a card at rest changes nothing.
    if (t.Rotation() != glm::quat(1, 0, 0, 0)) t.SetRotation(glm::quat(1, 0, 0, 0));
}

}  // namespace Bagwright
