/*
 * Walks up from the parent to the first ancestor with a sprite renderer and takes its order plus
 * Offset; without one, the object's own order stays as it is.
 */
#include "game/tableau/inherit_sort_order.h"

#include "platform/scene/game_object.h"
#include "platform/render/sprite_renderer.h"

namespace Bagwright {

void InheritSortOrder::Apply() {
    Platform::SpriteRenderer* own = GetComponent<Platform::SpriteRenderer>();
    if (!own) return;
    for (Platform::GameObject* o = GetGameObject().GetParent(); o; o = o->GetParent()) {
        if (const Platform::SpriteRenderer* inherited = o->GetComponent<Platform::SpriteRenderer>()) {
            own->SetSortOrder(inherited->SortOrder() + Offset);
            return;
        }
    }
}

}  // namespace Bagwright
