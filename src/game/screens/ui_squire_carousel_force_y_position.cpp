/*
 * Resets the row's local y to 0 every frame it has strayed, leaving x and z alone, and looks the
 * rectangle up again until one is found.
 */
#include "game/screens/ui_squire_carousel_force_y_position.h"

#include "platform/scene/transform.h"

namespace Bagwright {

void UISquireCarouselForceYPosition::OnFrame() {
    if (!rect) rect = GetComponent<Platform::UiRect>();
    Platform::UiRect* r = rect.Get();
    if (!r) return;
    glm::vec3 p = r->GetTransform().LocalPosition();
    if (p.y != 0) r->GetTransform().SetLocalPosition({p.x, 0, p.z});
}

}  // namespace Bagwright
