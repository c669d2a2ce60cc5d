// The game's vector helpers, the destruction test and development crosses.
#include "game/util/util.h"

#include "game/data/constants.h"
#include "platform/render/debug_draw.h"
#include "platform/text/number_format.h"

namespace Bagwright {

std::string Util::ToStringWithSign(int number) { return Platform::FormatSigned(number); }

std::string Util::UnlockHint() {
    return "Beat a high score of " + std::to_string(Constants::Rules::UnlockScore) + " in single game mode to unlock.";
}

// Only x and y are clamped; z passes through and the limits' z is ignored. For example, (5, -3, 7)
// between (-1, -1, 0) and (1, 1, 0) gives (1, -1, 7).
glm::vec3 Util::ClampVector(glm::vec3 v, glm::vec3 min, glm::vec3 max) {
    return {glm::clamp(v.x, min.x, max.x), glm::clamp(v.y, min.y, max.y), v.z};
}

// A component also counts when only its game object is about to go. Null fails both casts and
// gives false.
bool Util::IsMarkedForDestruction(const Platform::Object* obj) {
    if (auto* object = dynamic_cast<const Platform::GameObject*>(obj))
        return object->IsDestroyPending();
    if (auto* component = dynamic_cast<const Platform::Component*>(obj)) {
        return component->IsDestroyPending() || component->GetGameObject().IsDestroyPending();
    }
    return false;
}

void Util::Debug::DrawCross(glm::vec3 point, float radius, glm::vec4 color, float duration) {
    const glm::vec3 axes[] = {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}};
    for (const glm::vec3& axis : axes) {
        Platform::DebugDraw::Line(point - axis * radius, point + axis * radius, color, duration);
    }
}

}  // namespace Bagwright
