#include "game/scene/scene_builder.h"

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"

namespace Bagwright {

Platform::Canvas& MakeScreen(SceneBuild& build, std::string_view name, int order) {
    Platform::GameObject& object = build.scene.CreateObject(std::string(name), &build.ui);
    object.AddComponent<Platform::UiRect>();
    Platform::Canvas& canvas = object.AddComponent<Platform::Canvas>();
    canvas.SetSortOrder(order);
    // The screen manager hides nothing at start, so every screen is made hidden.
    canvas.SetEnabled(false);
    return canvas;
}

}  // namespace Bagwright
